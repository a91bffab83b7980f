// Reads all 1024 words through the generated ROM module "interop" and
// compares each with the hex dump, loaded with $readmemh from the file named
// by +hex=<file>. The ROM's output is registered: a word appears after the
// rising clock edge that follows its address, not before.
`timescale 1 ns / 1 ps
module rom_tb;
  reg clk = 1'b0;
  reg [9:0] address = 10'd0;
  wire [17:0] instruction;
  reg [17:0] dump [0:1023];
  reg [17:0] previous;
  reg [8*512-1:0] hex_file;
  integer a;
  integer failures;

  interop rom (.clk(clk), .address(address), .instruction(instruction));

  initial begin
    if (!$value$plusargs("hex=%s", hex_file)) begin
      $display("FAIL: no +hex=<file> given");
      $finish;
    end
    for (a = 0; a < 1024; a = a + 1) dump[a] = 18'bx;
    $readmemh(hex_file, dump);
    failures = 0;
    for (a = 0; a < 1024; a = a + 1) begin
      if (^dump[a] === 1'bx) begin
        $display("FAIL: the dump has no word for address %0d", a);
        failures = failures + 1;
      end
      previous = instruction;
      address = a;
      #5;
      if (a > 0 && instruction !== previous) begin
        $display("FAIL: address %0d (%03h): output changed to %05h before the clock edge", a, address,
                 instruction);
        failures = failures + 1;
      end
      clk = 1'b1;
      #5;
      clk = 1'b0;
      if (instruction !== dump[a]) begin
        $display("FAIL: address %0d (%03h): ROM gives %05h, dump has %05h", a, address, instruction,
                 dump[a]);
        failures = failures + 1;
      end
    end
    if (failures == 0) $display("PASS: all 1024 words match the dump");
    else $display("FAIL: %0d mismatches", failures);
    $finish;
  end
endmodule
