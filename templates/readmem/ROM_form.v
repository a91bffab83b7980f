// ROM_form.v - Verilog template of the VOREL2 program memory that reads the
// program at elaboration.
//
// The module keeps the name and the ports of the standard template, but
// holds no words: it loads {name}.hex, the hexadecimal dump the assembler
// writes beside it, with $readmemh. A new program then needs a new .hex and
// no HDL edit. The file is found relative to the working folder of the
// simulator or synthesis tool; the parameter HEX_FILE names another.
//
// The assembler copies every line after the start marker, with the first
// "{name}" on a line replaced by the program's name. A line may hold at most
// one "{name}" and no other brace.
//
// {begin template}
//
// {name}.v - program memory of the VOREL2 Programmable State Machine,
// written by the VOREL2 assembler from the template readmem/ROM_form.v.
//
// 1024 words of 18 bits, read at elaboration from HEX_FILE, one word of five
// hex digits per line. The word at "address" appears on "instruction" after
// the rising edge of "clk" (registered output, as in a block RAM used as a
// ROM).
//
`timescale 1 ns / 1 ps
//
module {name} #(
  parameter HEX_FILE = "{name}.hex"
) (
  input  wire        clk,
  input  wire [9:0]  address,
  output reg  [17:0] instruction
);
//
reg [17:0] rom [0:1023];
//
initial $readmemh(HEX_FILE, rom);
//
always @(posedge clk)
  instruction <= rom[address];
//
endmodule
