module leaf (o, a, b);
  parameter W = 1, D = 2;
  output o;
  input a, b;
endmodule

module inst (o1, o2, a, b, c, d);
  output o1, o2;
  input a, b, c, d;
  leaf #(4, 8) u1 (o1, a, b), u2 (o2, c, d);
  leaf #(.W(8)) u3 (.o(o1), .a(), .b(b));
  leaf u4 (o2, , b), u5 (, a, b), u6 ();
  genvar i;
  generate
    if (4 > 1) begin : g
      wire t;
    end
    else ;
    for (i = 0; i < 4; i = i + 1) begin : blk
      and (o1, a, b);
    end
    case (2)
      1, 2: begin buf (o2, a); end
      default ;
    endcase
  endgenerate
endmodule
