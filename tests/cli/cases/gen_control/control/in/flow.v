// Control flow: blocks, if, case forms, loops, disable and fork-join.
module flow(clk, sel);
  input clk;
  input [3:0] sel;
  parameter P = 1;
  reg [3:0] y;
  integer i;
  always @(posedge clk) begin : body
    reg [3:0] t;
    if (sel) y = 1; else if (P) y = 2; else y = 3;
    case (sel)
      0, 1: y = 4;
      2: y = 5;
      default: y = 6;
    endcase
    case (sel)
      P: y = 7;
      1: y = 8;
    endcase
    casez (sel)
      default: y = 0;
      4'b1?0?: y = 9;
      4'b01??, 4'h3: y = 10;
    endcase
    casex (sel)
      4'bx1: y = 11;
      4'hx: y = 12;
    endcase
    for (i = 0; i < 4; i = i + 1) t = i;
    repeat (sel) y = 1;
    while (sel) disable body;
    disable other;
  end
  initial begin : other
    #1;
  end
  initial begin
    forever begin : loop
      #1 disable loop;
    end
    fork
      #1 $display("a");
      #2 $display("b");
    join
    fork
      $display("c");
      $display("d");
    join
  end
endmodule
