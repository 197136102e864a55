// The testbench's module instantiates a module of another folder.
module top;
  wire a, y;
  leaf u(a, y);
endmodule
