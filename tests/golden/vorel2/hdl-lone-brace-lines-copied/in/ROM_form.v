{begin template}
always @(posedge clk) begin {
  data <= rom[addr]; }
  // INIT_00 }
end
