// m_m.h is a folder here, so the header cannot be written; escaped names map to safe file
// names, two of them to the same one.
module m;
endmodule
module \../up ;
endmodule
module \a-b ;
endmodule
module \a+b ;
endmodule
