// Texts held in registers print as Verilog prints vectors with %s: one column per byte of the
// register, leading zero bytes as blanks (none with %0s), later zero bytes as blanks, and a
// text longer than the register keeps its last characters. `$display()` prints an empty line,
// an empty argument among others a blank.
module top;
  reg [8*16:1] name;
  reg [8*3:1] short;
  reg [23:0] bytes;
  reg [31:0] word;
  reg [8:0] odd;
  initial begin
    name = "hello";
    $display("[%s] [%0s] [%20s] [%-8s|", name, name, name, name);
    $display("[%h]", name);
    short = "abcdef";
    $display("[%s] %h", short, short);
    name = "hi";
    $display("[%s] [%0s] %0d", name, name, name == "hi");
    bytes = 24'h004100;
    word = 32'h00410042;
    odd = 9'h141;
    $display("[%s] [%0s] [%6s]", bytes, bytes, bytes);
    $display("[%s] [%0s]", word, word);
    $display("[%0s] [%s]", odd[7:0], 16'd0);
    $display("%c%c|%5s|%-5s|%0d|%4d|%08h|%o|%b", 8'h4f, 8'h4b, "ab", "cd", -17, 42, 32'hbeef, 9'o017, 5'b00101);
    $write("tab\t quote\" back\\ ");
    $write("%e %f %g %%\n", 3.25, 3.25, 3.25);
    $display();
    $display(7,,"|", ,8'd9);
    #1 $display("PASSED");
    $finish;
  end
endmodule
