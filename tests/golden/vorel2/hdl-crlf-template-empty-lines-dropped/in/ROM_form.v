// Verilog ROM

{begin template}
module {name};


  defparam INIT_00 = 256'h{INIT_00};

endmodule

