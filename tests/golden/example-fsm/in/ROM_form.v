// ROM_form.v - Verilog template of the VOREL2 program memory.
//
// The VOREL2 assembler reads this file from the working directory and writes
// <program>.v from it. Nothing up to and including the line that holds the
// start marker is copied; every later line is copied with two changes:
//   - the first "{name}" on the line becomes the program's name (the source
//     file name without ".dvl", in lower case);
//   - then the first pair of braces on the line, the tag, becomes 64 hex
//     digits: {INIT_xx} the data block xx (bits 15..0 of the 16 words from
//     address 16*xx), {INITP_xx} the parity block xx (bits 17..16 of the 128
//     words from address 128*xx), with xx two upper-case hex digits.
// Empty lines are left out of the output, so an empty "//" comment line keeps
// the spacing. After the start marker a line may hold at most one "{name}"
// and one tag and no other brace, which is why this module does without
// concatenations and uses functions and part-selects instead.
//
// Copy this file next to your program, keep the tags, and change the port
// names, the module header or the read logic as your design needs.
//
// {begin template}
//
// {name}.v - program memory of the VOREL2 Programmable State Machine,
// written by the VOREL2 assembler from the template ROM_form.v.
//
// 1024 words of 18 bits. The word at "address" appears on "instruction"
// after the rising edge of "clk" (registered output, as in a block RAM used
// as a ROM).
//
`timescale 1 ns / 1 ps
//
module {name} (
  input  wire        clk,
  input  wire [9:0]  address,
  output reg  [17:0] instruction
);
//
// INIT_xx: bits 15..0 of the words 16*xx .. 16*xx+15; the word 16*xx+i sits
// in bits 16*i+15 .. 16*i.
localparam [255:0] INIT_00 = 256'h{INIT_00};
localparam [255:0] INIT_01 = 256'h{INIT_01};
localparam [255:0] INIT_02 = 256'h{INIT_02};
localparam [255:0] INIT_03 = 256'h{INIT_03};
localparam [255:0] INIT_04 = 256'h{INIT_04};
localparam [255:0] INIT_05 = 256'h{INIT_05};
localparam [255:0] INIT_06 = 256'h{INIT_06};
localparam [255:0] INIT_07 = 256'h{INIT_07};
localparam [255:0] INIT_08 = 256'h{INIT_08};
localparam [255:0] INIT_09 = 256'h{INIT_09};
localparam [255:0] INIT_0A = 256'h{INIT_0A};
localparam [255:0] INIT_0B = 256'h{INIT_0B};
localparam [255:0] INIT_0C = 256'h{INIT_0C};
localparam [255:0] INIT_0D = 256'h{INIT_0D};
localparam [255:0] INIT_0E = 256'h{INIT_0E};
localparam [255:0] INIT_0F = 256'h{INIT_0F};
localparam [255:0] INIT_10 = 256'h{INIT_10};
localparam [255:0] INIT_11 = 256'h{INIT_11};
localparam [255:0] INIT_12 = 256'h{INIT_12};
localparam [255:0] INIT_13 = 256'h{INIT_13};
localparam [255:0] INIT_14 = 256'h{INIT_14};
localparam [255:0] INIT_15 = 256'h{INIT_15};
localparam [255:0] INIT_16 = 256'h{INIT_16};
localparam [255:0] INIT_17 = 256'h{INIT_17};
localparam [255:0] INIT_18 = 256'h{INIT_18};
localparam [255:0] INIT_19 = 256'h{INIT_19};
localparam [255:0] INIT_1A = 256'h{INIT_1A};
localparam [255:0] INIT_1B = 256'h{INIT_1B};
localparam [255:0] INIT_1C = 256'h{INIT_1C};
localparam [255:0] INIT_1D = 256'h{INIT_1D};
localparam [255:0] INIT_1E = 256'h{INIT_1E};
localparam [255:0] INIT_1F = 256'h{INIT_1F};
localparam [255:0] INIT_20 = 256'h{INIT_20};
localparam [255:0] INIT_21 = 256'h{INIT_21};
localparam [255:0] INIT_22 = 256'h{INIT_22};
localparam [255:0] INIT_23 = 256'h{INIT_23};
localparam [255:0] INIT_24 = 256'h{INIT_24};
localparam [255:0] INIT_25 = 256'h{INIT_25};
localparam [255:0] INIT_26 = 256'h{INIT_26};
localparam [255:0] INIT_27 = 256'h{INIT_27};
localparam [255:0] INIT_28 = 256'h{INIT_28};
localparam [255:0] INIT_29 = 256'h{INIT_29};
localparam [255:0] INIT_2A = 256'h{INIT_2A};
localparam [255:0] INIT_2B = 256'h{INIT_2B};
localparam [255:0] INIT_2C = 256'h{INIT_2C};
localparam [255:0] INIT_2D = 256'h{INIT_2D};
localparam [255:0] INIT_2E = 256'h{INIT_2E};
localparam [255:0] INIT_2F = 256'h{INIT_2F};
localparam [255:0] INIT_30 = 256'h{INIT_30};
localparam [255:0] INIT_31 = 256'h{INIT_31};
localparam [255:0] INIT_32 = 256'h{INIT_32};
localparam [255:0] INIT_33 = 256'h{INIT_33};
localparam [255:0] INIT_34 = 256'h{INIT_34};
localparam [255:0] INIT_35 = 256'h{INIT_35};
localparam [255:0] INIT_36 = 256'h{INIT_36};
localparam [255:0] INIT_37 = 256'h{INIT_37};
localparam [255:0] INIT_38 = 256'h{INIT_38};
localparam [255:0] INIT_39 = 256'h{INIT_39};
localparam [255:0] INIT_3A = 256'h{INIT_3A};
localparam [255:0] INIT_3B = 256'h{INIT_3B};
localparam [255:0] INIT_3C = 256'h{INIT_3C};
localparam [255:0] INIT_3D = 256'h{INIT_3D};
localparam [255:0] INIT_3E = 256'h{INIT_3E};
localparam [255:0] INIT_3F = 256'h{INIT_3F};
//
// INITP_xx: bits 17..16 of the words 128*xx .. 128*xx+127; the word 128*xx+i
// sits in bits 2*i+1 .. 2*i.
localparam [255:0] INITP_00 = 256'h{INITP_00};
localparam [255:0] INITP_01 = 256'h{INITP_01};
localparam [255:0] INITP_02 = 256'h{INITP_02};
localparam [255:0] INITP_03 = 256'h{INITP_03};
localparam [255:0] INITP_04 = 256'h{INITP_04};
localparam [255:0] INITP_05 = 256'h{INITP_05};
localparam [255:0] INITP_06 = 256'h{INITP_06};
localparam [255:0] INITP_07 = 256'h{INITP_07};
//
function [255:0] data_block;
  input [5:0] k;
  begin
    case (k)
      6'h00: data_block = INIT_00;
      6'h01: data_block = INIT_01;
      6'h02: data_block = INIT_02;
      6'h03: data_block = INIT_03;
      6'h04: data_block = INIT_04;
      6'h05: data_block = INIT_05;
      6'h06: data_block = INIT_06;
      6'h07: data_block = INIT_07;
      6'h08: data_block = INIT_08;
      6'h09: data_block = INIT_09;
      6'h0A: data_block = INIT_0A;
      6'h0B: data_block = INIT_0B;
      6'h0C: data_block = INIT_0C;
      6'h0D: data_block = INIT_0D;
      6'h0E: data_block = INIT_0E;
      6'h0F: data_block = INIT_0F;
      6'h10: data_block = INIT_10;
      6'h11: data_block = INIT_11;
      6'h12: data_block = INIT_12;
      6'h13: data_block = INIT_13;
      6'h14: data_block = INIT_14;
      6'h15: data_block = INIT_15;
      6'h16: data_block = INIT_16;
      6'h17: data_block = INIT_17;
      6'h18: data_block = INIT_18;
      6'h19: data_block = INIT_19;
      6'h1A: data_block = INIT_1A;
      6'h1B: data_block = INIT_1B;
      6'h1C: data_block = INIT_1C;
      6'h1D: data_block = INIT_1D;
      6'h1E: data_block = INIT_1E;
      6'h1F: data_block = INIT_1F;
      6'h20: data_block = INIT_20;
      6'h21: data_block = INIT_21;
      6'h22: data_block = INIT_22;
      6'h23: data_block = INIT_23;
      6'h24: data_block = INIT_24;
      6'h25: data_block = INIT_25;
      6'h26: data_block = INIT_26;
      6'h27: data_block = INIT_27;
      6'h28: data_block = INIT_28;
      6'h29: data_block = INIT_29;
      6'h2A: data_block = INIT_2A;
      6'h2B: data_block = INIT_2B;
      6'h2C: data_block = INIT_2C;
      6'h2D: data_block = INIT_2D;
      6'h2E: data_block = INIT_2E;
      6'h2F: data_block = INIT_2F;
      6'h30: data_block = INIT_30;
      6'h31: data_block = INIT_31;
      6'h32: data_block = INIT_32;
      6'h33: data_block = INIT_33;
      6'h34: data_block = INIT_34;
      6'h35: data_block = INIT_35;
      6'h36: data_block = INIT_36;
      6'h37: data_block = INIT_37;
      6'h38: data_block = INIT_38;
      6'h39: data_block = INIT_39;
      6'h3A: data_block = INIT_3A;
      6'h3B: data_block = INIT_3B;
      6'h3C: data_block = INIT_3C;
      6'h3D: data_block = INIT_3D;
      6'h3E: data_block = INIT_3E;
      6'h3F: data_block = INIT_3F;
    endcase
  end
endfunction
//
function [255:0] parity_block;
  input [2:0] k;
  begin
    case (k)
      3'h0: parity_block = INITP_00;
      3'h1: parity_block = INITP_01;
      3'h2: parity_block = INITP_02;
      3'h3: parity_block = INITP_03;
      3'h4: parity_block = INITP_04;
      3'h5: parity_block = INITP_05;
      3'h6: parity_block = INITP_06;
      3'h7: parity_block = INITP_07;
    endcase
  end
endfunction
//
// The word at address a: bits 15..0 from its data block, bits 17..16 from
// its parity block.
function [17:0] rom_word;
  input [9:0] a;
  reg [255:0] data;
  reg [255:0] parity;
  begin
    data = data_block(a[9:4]);
    parity = parity_block(a[9:7]);
    rom_word[15:0] = data[16 * a[3:0] +: 16];
    rom_word[17:16] = parity[2 * a[6:0] +: 2];
  end
endfunction
//
reg [17:0] rom [0:1023];
//
integer i;
initial begin
  for (i = 0; i < 1024; i = i + 1)
    rom[i] = rom_word(i[9:0]);
end
//
always @(posedge clk)
  instruction <= rom[address];
//
endmodule
