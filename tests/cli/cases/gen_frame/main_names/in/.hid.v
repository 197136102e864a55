// A source whose name starts with '.' has an empty base: the VCD file takes the top module's
// name. Escaped names with brackets are traced with parentheses, which SystemC accepts
// silently. The net that elaboration makes for empty connections is not written.
module leaf(input a, input b, output y);
  assign y = a;
endmodule
module top(input \in[0] , output \out[1] );
  reg \array[0] ;
  wire \w[2:1] ;
  leaf u(\in[0] , , \out[1] );
  initial \array[0] = 1;
endmodule
