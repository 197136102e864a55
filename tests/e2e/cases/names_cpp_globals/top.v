// Modules, ports, signals, tasks, functions and parameters named like names of the C and C++
// libraries and SystemC (std::dec through systemc.h, ::round, ::index, sc_core::wait, macros).
module dec #(parameter BITS_PER_BYTE = 8, parameter hex = 1)
            (input [BITS_PER_BYTE-1:0] index, output [BITS_PER_BYTE-1:0] oct);
  assign oct = index - hex;
endmodule

module round(input [7:0] select, output reg [7:0] log);
  function [7:0] log2;
    input [7:0] v;
    integer i;
    begin
      log2 = 0;
      for (i = 0; i < 8; i = i + 1)
        if (v[i]) log2 = i;
    end
  endfunction
  always @(select) log = log2(select);
endmodule

primitive index(output o, input a, input b);
  table
    0 0 : 0;
    0 1 : 1;
    1 0 : 1;
    1 1 : 0;
  endtable
endprimitive

module top;
  reg [7:0] hex;
  wire [7:0] oct, log;
  wire M_PI;
  reg a, b;
  integer errors;
  dec #(.hex(3)) wait_u(.index(hex), .oct(oct));
  round timed_out(.select(hex), .log(log));
  index x(M_PI, a, b);

  task round_check;
    input [7:0] got, want;
    begin
      $display("%0d %0d", got, want);
      if (got !== want) errors = errors + 1;
    end
  endtask

  initial begin
    errors = 0;
    hex = 8'd40; a = 1; b = 0;
    #1 round_check(oct, 37);
    round_check(log, 5);
    round_check(M_PI, 1);
    hex = 8'd200; b = 1;
    #1 round_check(oct, 197);
    round_check(log, 7);
    round_check(M_PI, 0);
    $display("%s", errors == 0 ? "PASSED" : "FAILED");
  end
endmodule
