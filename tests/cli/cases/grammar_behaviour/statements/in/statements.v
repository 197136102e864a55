module statements;
  reg a, b, c, e, f, h, q, s, x, y, z, clk, k, go;
  wire d, g, n;
  reg [3:0] m [0:3];
  integer i;
  event ev;
  assign n = d, g = d;
  assign (strong0, weak1) #2 n = d, g = d;
  always @(x or y or z) ;
  always @(x or y, z) ;
  always @(x, y, z) ;
  always @(x, y or z) ;
  always @(posedge clk) q <= d;
  always @* q = d;
  always @(*) q = d;
  always @clk q = d;
  task t1;
    x = 0;
  endtask
  task t2(input i1, output o1);
    o1 = i1;
  endtask
  initial
  begin : blk
    a = #5 b;
    a <= @(posedge k) b;
    #10;
    if (s) ; else x = 1;
    if (a) if (b) x = 1; else y = 1;
    case (s) 1: ; default x = 0; endcase
    casex (s) 2'b1x, 2'b01: x = 1; endcase
    casez (s) 1'bz: x = 1; endcase
    $finish;
    $finish();
    $display(a,,b);
    $time;
    $signed(x);
    forever #1 ;
    repeat (3) x = x + 1;
    while (x) x = x - 1;
    for (i = 0; i < 4; i = i + 1) m[i] = 0;
    wait (go) x = 1;
    -> ev;
    @ev;
    disable blk;
    t1;
    t2(a, b);
    assign x = 1;
    deassign x;
    force y = 2;
    release y;
  end
  initial begin : b1 integer i; end
  initial fork : p reg r; x = 1; join
  initial fork join
  initial begin end
endmodule
