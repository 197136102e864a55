// Blocks, loops, case forms, fork-join and disable over constants: repeat counts (zero runs
// nothing), case with several labels per item, casez and casex masks with the default written
// first, a case whose labels are not distinct, parallel branches that wait, and a disable that
// leaves a forever loop through its named block.
`timescale 1ns/1ns
module top;
  parameter S = 2;
  parameter T = 2;
  initial begin : main
    repeat (3) #1 $display("repeat at %0d", $time);
    repeat (0) $display("never");
    case (S)
      0, 1: $display("small");
      2, 3: $display("two or three");
      default: $display("big");
    endcase
    case (S)
      T: $display("S equals T");
      2: $display("two");
    endcase
    casez (4'b1010)
      default: $display("casez default");
      4'b0???: $display("casez 0???");
      4'b1?1?: $display("casez 1?1?");
    endcase
    casex (4'b1010)
      default: $display("casex default");
      4'b1x00: $display("casex 1x00");
      4'b10x0: $display("casex 10x0");
    endcase
    casex (3'd5)
      7: $display("seven");
      5: $display("five");
    endcase
    casez (8'h3c)
      8'h?c: $display("hex mask");
      default: $display("hex default");
    endcase
    if (S) $display("if"); else $display("else");
    if (0) $display("if 0"); else if (S) $display("else if"); else $display("else");
    fork
      #3 $display("branch 3 at %0d", $time);
      #1 $display("branch 1 at %0d", $time);
      begin #2 $display("branch 2 at %0d", $time); end
    join
    $display("joined at %0d", $time);
    forever begin : loop
      #2 $display("forever at %0d", $time);
      if (1) disable main;
      $display("not printed");
    end
  end
  initial #50 $finish;
endmodule
