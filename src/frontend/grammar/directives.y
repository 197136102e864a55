/* Compiler directives that reach the grammar (timescale, default_nettype and the rest). */

time_literal
    : UNSIGNED_NUMBER      { $$.node = frame::time_literal(p, p.lex().number_text(), VR_PLUS_UB); }
    | "+" UNSIGNED_NUMBER  { $$.node = frame::time_literal(p, p.lex().number_text(), VR_PLUS_UB); }
    | "-" UNSIGNED_NUMBER  { $$.node = frame::time_literal(p, p.lex().number_text(), VR_MINUS_UB); }
    | "0"                  { $$.node = frame::time_literal(p, "0", VR_NONE_UNARY); }
    | "1"                  { $$.node = frame::time_literal(p, "1", VR_NONE_UNARY); }
    ;
