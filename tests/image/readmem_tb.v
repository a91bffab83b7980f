// Reads a .mem image with $readmemh, or a .memb image with $readmemb
// (+binary), and compares every word with the hex dump.
//
//   vvp readmem_tb +image=<file> +dump=<file> [+binary]
module readmem_tb;
  reg [17:0] image [0:1023];
  reg [17:0] dump [0:1023];
  reg [8*512-1:0] image_file, dump_file;
  integer a, failures;
  initial begin
    if (!$value$plusargs("image=%s", image_file) || !$value$plusargs("dump=%s", dump_file)) begin
      $display("FAIL: +image=<file> and +dump=<file> are needed");
      $finish;
    end
    for (a = 0; a < 1024; a = a + 1) image[a] = 18'bx;
    if ($test$plusargs("binary")) $readmemb(image_file, image);
    else $readmemh(image_file, image);
    $readmemh(dump_file, dump);
    failures = 0;
    for (a = 0; a < 1024; a = a + 1)
      if (image[a] !== dump[a]) begin
        if (failures < 10) $display("FAIL: address %03h: the image gives %05h, the dump %05h", a, image[a], dump[a]);
        failures = failures + 1;
      end
    if (failures == 0) $display("PASS: all 1024 words match the dump");
    else $display("FAIL: %0d mismatches", failures);
    $finish;
  end
endmodule
