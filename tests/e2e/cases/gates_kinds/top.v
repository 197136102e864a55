// Every logic gate with two and three inputs, and a buf with two outputs, over all input values.
module top;
  reg a, b, c;
  wire and2, and3, nand2, nand3, or2, or3, nor2, nor3, xor2, xor3, xnor2, xnor3, buf1, buf2, not1;

  and (and2, a, b);
  and g_and3(and3, a, b, c);
  nand (nand2, a, b), g_nand3(nand3, a, b, c);
  or (or2, a, b);
  or (or3, a, b, c);
  nor g_nor2(nor2, a, b);
  nor (nor3, a, b, c);
  xor (xor2, a, b);
  xor (xor3, a, b, c);
  xnor (xnor2, a, b);
  xnor (xnor3, a, b, c);
  buf (buf1, buf2, a);
  not (not1, c);

  task show;
    $display("%b%b%b: and %b%b nand %b%b or %b%b nor %b%b xor %b%b xnor %b%b buf %b%b not %b", a, b, c,
             and2, and3, nand2, nand3, or2, or3, nor2, nor3, xor2, xor3, xnor2, xnor3, buf1, buf2, not1);
  endtask

  initial begin
    a = 0; b = 0; c = 0;
    #1 show;
    c = 1;
    #1 show;
    b = 1; c = 0;
    #1 show;
    c = 1;
    #1 show;
    a = 1; b = 0; c = 0;
    #1 show;
    c = 1;
    #1 show;
    b = 1; c = 0;
    #1 show;
    c = 1;
    #1 show;
    if (and3 && !nand3 && or3 && !nor3 && xor3 && !xnor3 && buf1 && buf2 && !not1) $display("PASSED");
    else $display("FAILED");
    $finish;
  end
endmodule
