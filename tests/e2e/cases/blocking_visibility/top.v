// A blocking write shows at once to the next statement of its process, wherever the model
// keeps the value: a memory that $readmemh loads and another process writes, the variables
// written by the branches of a fork, a vector written bit by bit after a task or a delayed
// non-blocking write wrote all of it, and memory words that several processes write.
module top;
  reg [7:0] rom [0:3];
  reg [7:0] ram [0:3];
  reg [7:0] a, b, q;
  reg [3:0] flags;
  integer i, sum;
  reg clk = 0;

  task clear_flags;
    flags = 0;
  endtask

  always @(posedge clk) rom[0] <= rom[0] + 1;
  always @(posedge clk) ram[1] <= 8'h11;
  always @(negedge clk) ram[3][3:0] <= 4'h9;

  initial begin
    $readmemh("rom.hex", rom);
    sum = 0;
    for (i = 0; i < 4; i = i + 1) sum = sum + rom[i];
    $display("sum=%0d", sum);
    ram[0] = 5;
    ram[1] = ram[0] + 1;
    ram[3] = 8'h70;
    ram[3][7:4] = 4'h3;
    $display("ram %0d %0d %h", ram[0], ram[1], ram[3]);
    a = 0;
    b = 0;
    fork
      #5 a = 1;
      #10 b = a + 1;
    join
    $display("t=%0t a=%0d b=%0d", $time, a, b);
    flags = 4'b0000;
    flags[0] = 1;
    #1 clear_flags;
    flags[3] = 1;
    $display("flags=%b", flags);
    flags <= #2 4'b0110;
    #3 flags[0] = 1;
    $display("flags=%b", flags);
    #1 clk = 1;
    #1 $display("rom0=%0d ram1=%0d", rom[0], ram[1]);
    ram[2] = 7;
    ram[1] = ram[1] + ram[2];
    $display("ram2=%0d ram1=%0d", ram[2], ram[1]);
    clk = 0;
    #1 ram[3][7:4] = 4'h5;
    $display("ram3=%h", ram[3]);
    if (sum == 46 && b == 2 && flags == 4'b0111 && ram[1] == 8'h18 && ram[3] == 8'h59) $display("PASSED");
    else $display("FAILED");
  end
endmodule
