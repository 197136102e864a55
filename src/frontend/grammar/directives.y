/* Compiler directives that reach the grammar (timescale, default_nettype and the rest). Only
   the time unit and the default net type change the parser's state; the others are accepted
   and do nothing. */

compiler_directive
    : "`timescale" timescale_value
        { p.timescale_unit = static_cast<int>($2.code); p.timescale_unit_base = static_cast<VR_TimeBaseType>($2.code1);
          p.timescale_precision = static_cast<int>($2.code2);
          p.timescale_precision_base = static_cast<VR_TimeBaseType>($2.code3); }
    | "`timescale" error
        { p.syntax_error(vl_msg::timescale_directive); yyclearin; }
    | "`default_nettype" net_type
        { p.default_nettype = static_cast<VR_NetType>($2.code); }
    | "`default_nettype" identifier
        { frame::default_nettype_word(p, $2.node); $$.node = nullptr; }
    | "`line" time_literal string
        { vl_drop($2.node); vl_drop($3.node); $$.node = nullptr; }
    | "`line" error
        { p.syntax_error(vl_msg::line_directive); yyclearin; }
    | "`unconnected_drive" "pull0"
    | "`unconnected_drive" "pull1"
    | "`unconnected_drive" error
        { p.syntax_error(vl_msg::unconnected_drive); yyclearin; }
    | "`nounconnected_drive"
    | "`accelerate"
    | "`endprotect"
    | "`noexpand_vectornets"
    | "`protect"
    | "`remove_netnames"
    | "`autoexpand_vectornets"
    | "`endcelldefine"
    | "`endprotected"
    | "`noremove_gatenames"
    | "`protected"
    | "`resetall"
    | "`celldefine"
    | "`expand_vectornets"
    | "`noaccelerate"
    | "`remove_gatenames"
    | "`" error
        { p.syntax_error(vl_msg::directive); yyclearin; }
    ;

/* Four words: unit magnitude, unit, precision magnitude, precision unit. */
timescale_value
    : time_literal time_unit "/" time_literal time_unit
        { frame::timescale_value($$, $1.node, $2.code, $4.node, $5.code); }
    ;

time_literal
    : UNSIGNED_NUMBER      { $$.node = frame::time_literal(p, p.lex().number_text(), VR_PLUS_UB); }
    | "+" UNSIGNED_NUMBER  { $$.node = frame::time_literal(p, p.lex().number_text(), VR_PLUS_UB); }
    | "-" UNSIGNED_NUMBER  { $$.node = frame::time_literal(p, p.lex().number_text(), VR_MINUS_UB); }
    | "0"                  { $$.node = frame::time_literal(p, "0", VR_NONE_UNARY); }
    | "1"                  { $$.node = frame::time_literal(p, "1", VR_NONE_UNARY); }
    ;

time_unit
    : identifier
        { $$.code = frame::time_unit(p, $1.node); $$.node = nullptr; }
    ;
