// A behavioural model of the ECP5 block RAM DP16KD, enough to simulate a
// netlist of Yosys's synth_ecp5 that uses it as a ROM: port A, 18 bits wide,
// read on the rising edge of CLKA while CEA is high, without the output
// register (REGMODE_A "NOREG"). The cell library of this Yosys declares
// the cell without a behaviour, so the test brings its own.
//
// INITVAL_xx holds the 16 words from address 16*xx, word i in bits
// 20*i+17 .. 20*i. In 18-bit mode ADA13..ADA4 address a word.
`timescale 1 ns / 1 ps
module DP16KD (
  input DIA17, DIA16, DIA15, DIA14, DIA13, DIA12, DIA11, DIA10, DIA9, DIA8, DIA7, DIA6, DIA5, DIA4, DIA3, DIA2, DIA1, DIA0,
  input ADA13, ADA12, ADA11, ADA10, ADA9, ADA8, ADA7, ADA6, ADA5, ADA4, ADA3, ADA2, ADA1, ADA0,
  input CEA, OCEA, CLKA, WEA, RSTA,
  input CSA2, CSA1, CSA0,
  output DOA17, DOA16, DOA15, DOA14, DOA13, DOA12, DOA11, DOA10, DOA9, DOA8, DOA7, DOA6, DOA5, DOA4, DOA3, DOA2, DOA1, DOA0,
  input DIB17, DIB16, DIB15, DIB14, DIB13, DIB12, DIB11, DIB10, DIB9, DIB8, DIB7, DIB6, DIB5, DIB4, DIB3, DIB2, DIB1, DIB0,
  input ADB13, ADB12, ADB11, ADB10, ADB9, ADB8, ADB7, ADB6, ADB5, ADB4, ADB3, ADB2, ADB1, ADB0,
  input CEB, OCEB, CLKB, WEB, RSTB,
  input CSB2, CSB1, CSB0,
  output DOB17, DOB16, DOB15, DOB14, DOB13, DOB12, DOB11, DOB10, DOB9, DOB8, DOB7, DOB6, DOB5, DOB4, DOB3, DOB2, DOB1, DOB0
);
  parameter DATA_WIDTH_A = 18;
  parameter DATA_WIDTH_B = 18;
  parameter REGMODE_A = "NOREG";
  parameter REGMODE_B = "NOREG";
  parameter RESETMODE = "SYNC";
  parameter ASYNC_RESET_RELEASE = "SYNC";
  parameter CSDECODE_A = "0b000";
  parameter CSDECODE_B = "0b000";
  parameter WRITEMODE_A = "NORMAL";
  parameter WRITEMODE_B = "NORMAL";
  parameter GSR = "ENABLED";
  parameter CLKAMUX = "CLKA";
  parameter CLKBMUX = "CLKB";
  parameter INIT_DATA = "STATIC";
  parameter [319:0] INITVAL_00 = 320'h0;
  parameter [319:0] INITVAL_01 = 320'h0;
  parameter [319:0] INITVAL_02 = 320'h0;
  parameter [319:0] INITVAL_03 = 320'h0;
  parameter [319:0] INITVAL_04 = 320'h0;
  parameter [319:0] INITVAL_05 = 320'h0;
  parameter [319:0] INITVAL_06 = 320'h0;
  parameter [319:0] INITVAL_07 = 320'h0;
  parameter [319:0] INITVAL_08 = 320'h0;
  parameter [319:0] INITVAL_09 = 320'h0;
  parameter [319:0] INITVAL_0A = 320'h0;
  parameter [319:0] INITVAL_0B = 320'h0;
  parameter [319:0] INITVAL_0C = 320'h0;
  parameter [319:0] INITVAL_0D = 320'h0;
  parameter [319:0] INITVAL_0E = 320'h0;
  parameter [319:0] INITVAL_0F = 320'h0;
  parameter [319:0] INITVAL_10 = 320'h0;
  parameter [319:0] INITVAL_11 = 320'h0;
  parameter [319:0] INITVAL_12 = 320'h0;
  parameter [319:0] INITVAL_13 = 320'h0;
  parameter [319:0] INITVAL_14 = 320'h0;
  parameter [319:0] INITVAL_15 = 320'h0;
  parameter [319:0] INITVAL_16 = 320'h0;
  parameter [319:0] INITVAL_17 = 320'h0;
  parameter [319:0] INITVAL_18 = 320'h0;
  parameter [319:0] INITVAL_19 = 320'h0;
  parameter [319:0] INITVAL_1A = 320'h0;
  parameter [319:0] INITVAL_1B = 320'h0;
  parameter [319:0] INITVAL_1C = 320'h0;
  parameter [319:0] INITVAL_1D = 320'h0;
  parameter [319:0] INITVAL_1E = 320'h0;
  parameter [319:0] INITVAL_1F = 320'h0;
  parameter [319:0] INITVAL_20 = 320'h0;
  parameter [319:0] INITVAL_21 = 320'h0;
  parameter [319:0] INITVAL_22 = 320'h0;
  parameter [319:0] INITVAL_23 = 320'h0;
  parameter [319:0] INITVAL_24 = 320'h0;
  parameter [319:0] INITVAL_25 = 320'h0;
  parameter [319:0] INITVAL_26 = 320'h0;
  parameter [319:0] INITVAL_27 = 320'h0;
  parameter [319:0] INITVAL_28 = 320'h0;
  parameter [319:0] INITVAL_29 = 320'h0;
  parameter [319:0] INITVAL_2A = 320'h0;
  parameter [319:0] INITVAL_2B = 320'h0;
  parameter [319:0] INITVAL_2C = 320'h0;
  parameter [319:0] INITVAL_2D = 320'h0;
  parameter [319:0] INITVAL_2E = 320'h0;
  parameter [319:0] INITVAL_2F = 320'h0;
  parameter [319:0] INITVAL_30 = 320'h0;
  parameter [319:0] INITVAL_31 = 320'h0;
  parameter [319:0] INITVAL_32 = 320'h0;
  parameter [319:0] INITVAL_33 = 320'h0;
  parameter [319:0] INITVAL_34 = 320'h0;
  parameter [319:0] INITVAL_35 = 320'h0;
  parameter [319:0] INITVAL_36 = 320'h0;
  parameter [319:0] INITVAL_37 = 320'h0;
  parameter [319:0] INITVAL_38 = 320'h0;
  parameter [319:0] INITVAL_39 = 320'h0;
  parameter [319:0] INITVAL_3A = 320'h0;
  parameter [319:0] INITVAL_3B = 320'h0;
  parameter [319:0] INITVAL_3C = 320'h0;
  parameter [319:0] INITVAL_3D = 320'h0;
  parameter [319:0] INITVAL_3E = 320'h0;
  parameter [319:0] INITVAL_3F = 320'h0;

  reg [17:0] words [0:1023];
  reg [17:0] out_a = 18'b0;
  integer i;
  initial begin
    for (i = 0; i < 16; i = i + 1) begin
      words[0 + i] = INITVAL_00[20 * i +: 18];
      words[16 + i] = INITVAL_01[20 * i +: 18];
      words[32 + i] = INITVAL_02[20 * i +: 18];
      words[48 + i] = INITVAL_03[20 * i +: 18];
      words[64 + i] = INITVAL_04[20 * i +: 18];
      words[80 + i] = INITVAL_05[20 * i +: 18];
      words[96 + i] = INITVAL_06[20 * i +: 18];
      words[112 + i] = INITVAL_07[20 * i +: 18];
      words[128 + i] = INITVAL_08[20 * i +: 18];
      words[144 + i] = INITVAL_09[20 * i +: 18];
      words[160 + i] = INITVAL_0A[20 * i +: 18];
      words[176 + i] = INITVAL_0B[20 * i +: 18];
      words[192 + i] = INITVAL_0C[20 * i +: 18];
      words[208 + i] = INITVAL_0D[20 * i +: 18];
      words[224 + i] = INITVAL_0E[20 * i +: 18];
      words[240 + i] = INITVAL_0F[20 * i +: 18];
      words[256 + i] = INITVAL_10[20 * i +: 18];
      words[272 + i] = INITVAL_11[20 * i +: 18];
      words[288 + i] = INITVAL_12[20 * i +: 18];
      words[304 + i] = INITVAL_13[20 * i +: 18];
      words[320 + i] = INITVAL_14[20 * i +: 18];
      words[336 + i] = INITVAL_15[20 * i +: 18];
      words[352 + i] = INITVAL_16[20 * i +: 18];
      words[368 + i] = INITVAL_17[20 * i +: 18];
      words[384 + i] = INITVAL_18[20 * i +: 18];
      words[400 + i] = INITVAL_19[20 * i +: 18];
      words[416 + i] = INITVAL_1A[20 * i +: 18];
      words[432 + i] = INITVAL_1B[20 * i +: 18];
      words[448 + i] = INITVAL_1C[20 * i +: 18];
      words[464 + i] = INITVAL_1D[20 * i +: 18];
      words[480 + i] = INITVAL_1E[20 * i +: 18];
      words[496 + i] = INITVAL_1F[20 * i +: 18];
      words[512 + i] = INITVAL_20[20 * i +: 18];
      words[528 + i] = INITVAL_21[20 * i +: 18];
      words[544 + i] = INITVAL_22[20 * i +: 18];
      words[560 + i] = INITVAL_23[20 * i +: 18];
      words[576 + i] = INITVAL_24[20 * i +: 18];
      words[592 + i] = INITVAL_25[20 * i +: 18];
      words[608 + i] = INITVAL_26[20 * i +: 18];
      words[624 + i] = INITVAL_27[20 * i +: 18];
      words[640 + i] = INITVAL_28[20 * i +: 18];
      words[656 + i] = INITVAL_29[20 * i +: 18];
      words[672 + i] = INITVAL_2A[20 * i +: 18];
      words[688 + i] = INITVAL_2B[20 * i +: 18];
      words[704 + i] = INITVAL_2C[20 * i +: 18];
      words[720 + i] = INITVAL_2D[20 * i +: 18];
      words[736 + i] = INITVAL_2E[20 * i +: 18];
      words[752 + i] = INITVAL_2F[20 * i +: 18];
      words[768 + i] = INITVAL_30[20 * i +: 18];
      words[784 + i] = INITVAL_31[20 * i +: 18];
      words[800 + i] = INITVAL_32[20 * i +: 18];
      words[816 + i] = INITVAL_33[20 * i +: 18];
      words[832 + i] = INITVAL_34[20 * i +: 18];
      words[848 + i] = INITVAL_35[20 * i +: 18];
      words[864 + i] = INITVAL_36[20 * i +: 18];
      words[880 + i] = INITVAL_37[20 * i +: 18];
      words[896 + i] = INITVAL_38[20 * i +: 18];
      words[912 + i] = INITVAL_39[20 * i +: 18];
      words[928 + i] = INITVAL_3A[20 * i +: 18];
      words[944 + i] = INITVAL_3B[20 * i +: 18];
      words[960 + i] = INITVAL_3C[20 * i +: 18];
      words[976 + i] = INITVAL_3D[20 * i +: 18];
      words[992 + i] = INITVAL_3E[20 * i +: 18];
      words[1008 + i] = INITVAL_3F[20 * i +: 18];
    end
  end

  wire [9:0] word_a = {ADA13, ADA12, ADA11, ADA10, ADA9, ADA8, ADA7, ADA6, ADA5, ADA4};
  always @(posedge CLKA)
    if (CEA) out_a <= words[word_a];

  assign {DOA17, DOA16, DOA15, DOA14, DOA13, DOA12, DOA11, DOA10, DOA9, DOA8, DOA7, DOA6, DOA5, DOA4, DOA3, DOA2, DOA1, DOA0} = out_a;
  assign {DOB17, DOB16, DOB15, DOB14, DOB13, DOB12, DOB11, DOB10, DOB9, DOB8, DOB7, DOB6, DOB5, DOB4, DOB3, DOB2, DOB1, DOB0} = 18'b0;
endmodule
