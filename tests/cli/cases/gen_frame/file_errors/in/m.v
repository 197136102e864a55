// m_m.h is a folder here, so the header cannot be written; escaped names map to safe file
// names, each to its own; module a_b here and module b of m_a.v both map to m_a_b.
module m;
endmodule
module \../up ;
endmodule
module \a-b ;
endmodule
module \a+b ;
endmodule
module a_b;
endmodule
