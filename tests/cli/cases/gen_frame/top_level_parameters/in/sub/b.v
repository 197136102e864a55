parameter integer COUNT = 3;
module second;
endmodule
