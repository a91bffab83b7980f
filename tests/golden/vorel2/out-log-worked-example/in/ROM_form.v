// Verilog ROM
{begin template}
module {name};
endmodule
