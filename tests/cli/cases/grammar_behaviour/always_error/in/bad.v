module bad;
  reg x;
  always

    5 x = 1;
  initial x = 0;
endmodule
