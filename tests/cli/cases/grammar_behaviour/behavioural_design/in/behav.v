// A behavioural design exercised as a whole: a counter, a traffic-light state machine, a small
// memory with a task-driven test sequence, functions, delays and event controls.
`timescale 1ns / 100ps

module behav_top (clk, rst_n, start, din, dout, light, busy, done);
  input clk;
  input rst_n;
  input start;
  input [7:0] din;
  output [7:0] dout;
  output [1:0] light;
  output busy;
  output done;

  parameter WIDTH = 8;
  parameter DEPTH = 16;
  localparam RED = 2'b00, GREEN = 2'b01, YELLOW = 2'b10;

  reg [WIDTH-1:0] count;
  reg [WIDTH-1:0] mem [0:DEPTH-1];
  reg [3:0] addr;
  reg [1:0] state, next_state;
  reg [7:0] dout;
  reg busy, done;
  reg signed [15:0] acc;
  integer i, errors;
  real ratio;
  time stamp;
  event go, finished;
  wire [7:0] sum;
  wire #(2, 3) carry;
  wire (strong0, weak1) parity = ^din;
  tri [3:0] bus;

  assign #1 sum = count + din, carry = count[7] & din[7];
  assign light = state;
  assign (pull0, pull1) bus = busy ? addr : 4'bz;

  // Parity of a byte, computed bit by bit.
  function parity_of;
    input [7:0] value;
    integer k;
    begin
      parity_of = 1'b0;
      for (k = 0; k < 8; k = k + 1)
        parity_of = parity_of ^ value[k];
    end
  endfunction

  // Saturating increment in ANSI style.
  function automatic [7:0] sat_inc(input [7:0] value, input [7:0] limit);
    reg [7:0] next;
    begin
      next = value + 1;
      if (value >= limit)
        sat_inc = limit;
      else
        sat_inc = next;
    end
  endfunction

  function integer max_of(input integer a, input integer b);
    max_of = (a > b) ? a : b;
  endfunction

  // Writes one word and waits for the next clock edge.
  task write_word;
    input [3:0] where;
    input [7:0] what;
    begin
      @(posedge clk);
      mem[where] <= #1 what;
      addr = where;
    end
  endtask

  task automatic read_word(input [3:0] where, output [7:0] what);
    begin
      @(negedge clk) what = mem[where];
    end
  endtask

  // Free-running counter with an asynchronous reset.
  always @(posedge clk or negedge rst_n)
    if (!rst_n)
      count <= 0;
    else if (start)
      count <= sat_inc(count, 8'd200);
    else
      count <= count;

  // Traffic light: state register and next-state logic.
  always @(posedge clk, negedge rst_n)
  begin
    if (~rst_n)
      state <= RED;
    else
      state <= next_state;
  end

  always @(state or count)
  begin : fsm
    next_state = state;
    case (state)
      RED:    if (count[3:0] == 4'hf) next_state = GREEN;
      GREEN:  if (count[3:0] == 4'ha) next_state = YELLOW;
      YELLOW: begin
                next_state = RED;
                -> go;
              end
      default: next_state = RED;
    endcase
  end

  always @*
    casez (din)
      8'b1???????: acc = -16'sd1;
      8'b01??????, 8'b001?????: acc = 16'sd2;
      default acc = {8'h00, din};
    endcase

  always @(go)
    fork
      busy = 1'b1;
      #5 busy = 1'b0;
    join

  // Memory test sequence.
  initial
  begin : test_sequence
    reg [7:0] word;
    errors = 0;
    done = 1'b0;
    stamp = $time;
    for (i = 0; i < DEPTH; i = i + 1)
      mem[i] = 8'h00;
    wait (rst_n);
    repeat (2) @(posedge clk);
    write_word(4'd3, 8'hA5);
    write_word(4'd4, din);
    read_word(4'd3, word);
    if (word !== 8'hA5)
    begin
      errors = errors + 1;
      $display("mismatch at %d: %h", addr, word);
    end
    dout = word;
    ratio = 1.5e-1 * errors;
    while (errors > 100)
      errors = errors - 1;
    #(1:2:3) done = parity_of(word) | (errors == 0);
    -> finished;
    $display("done after %t", $time - stamp);
  end

  initial
  begin
    @finished;
    #10 $finish;
  end

  // A watchdog that gives up after many cycles.
  initial
    begin : watchdog
      forever
      begin
        #1000;
        if (done)
          disable watchdog;
        $display("still running", , count);
      end
    end

  always
  begin
    #50;
    force dout = 8'hff;
    #5 release dout;
    assign busy = 1'b0;
    deassign busy;
  end

  initial begin
    $dumpfile("behav.vcd");
    $dumpvars();
    $monitor("%b %b", clk, count);
  end
endmodule
