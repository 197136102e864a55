/* Expressions and primaries: references with selects and hierarchical parts, the binary
   operator levels from '?:' down to '*', prefix operators, literals, concatenations,
   min:typ:max expressions and function calls. */

reference
    : identifier
        { $$.node = frame::id_expression(p, $1.node); }
    | identifier index_list
        { $$.node = frame::id_indexed(p, $1.node, $2.list); }
    | identifier "[" expression part_select_operator expression "]"
        { $$.node = frame::id_vectored(p, $1.node, nullptr, $3.node, $4.code, $5.node); }
    | identifier index_list "[" expression part_select_operator expression "]"
        { $$.node = frame::id_vectored(p, $1.node, $2.list, $4.node, $5.code, $6.node); }
    | concatenation
    | reference "." reference
        { $$.node = frame::chain_reference($1.node, $3.node); }
    ;

index_list
    : index_list "[" expression "]"
        { $$.list = frame::append<VIR_Expression>($1.list, $3.node); }
    | "[" expression "]"
        { $$.list = vl_new_list<VIR_Expression>($2.node); }
    ;

part_select_operator
    : ":"   { $$.code = VR_COLON_RSOP; }
    | "+:"  { $$.code = VR_PLUSCOLON_RSOP; }
    | "-:"  { $$.code = VR_MINUSCOLON_RSOP; }
    | error { p.syntax_error(vl_msg::part_select); yyclearin; $$.code = VR_NONE_RSOP; }
    ;

string
    : STRING
        { $$.node = frame::string_expression(p); }
    ;

expression
    : conditional_expression
    | logical_or_expression
    ;

conditional_expression
    : logical_or_expression "?" expression colon_r4 expression
        { $$.node = frame::trinary(p, $1.node, $3.node, $5.node); }
    ;

logical_or_expression
    : expression "||" logical_and_expression
        { $$.node = frame::binary(p, $1.node, VR_OROR_BINARY, $3.node); }
    | logical_and_expression
    ;

logical_and_expression
    : logical_and_expression "&&" bitwise_or_expression
        { $$.node = frame::binary(p, $1.node, VR_ANDAND_BINARY, $3.node); }
    | bitwise_or_expression
    ;

bitwise_or_expression
    : bitwise_or_expression "|" bitwise_xor_expression
        { $$.node = frame::binary(p, $1.node, VR_OR_UB, $3.node); }
    | bitwise_xor_expression
    ;

bitwise_xor_expression
    : bitwise_xor_expression "^" bitwise_and_expression
        { $$.node = frame::binary(p, $1.node, VR_XOR_UB, $3.node); }
    | bitwise_xor_expression "^~" bitwise_and_expression
        { $$.node = frame::binary(p, $1.node, VR_XNOR_UB, $3.node); }
    | bitwise_and_expression
    ;

bitwise_and_expression
    : bitwise_and_expression "&" equality_expression
        { $$.node = frame::binary(p, $1.node, VR_AND_UB, $3.node); }
    | equality_expression
    ;

equality_expression
    : equality_expression "==" relational_expression
        { $$.node = frame::binary(p, $1.node, VR_EQU_BINARY, $3.node); }
    | equality_expression "!=" relational_expression
        { $$.node = frame::binary(p, $1.node, VR_NEQ_BINARY, $3.node); }
    | equality_expression "===" relational_expression
        { $$.node = frame::binary(p, $1.node, VR_EQT_BINARY, $3.node); }
    | equality_expression "!==" relational_expression
        { $$.node = frame::binary(p, $1.node, VR_NEQT_BINARY, $3.node); }
    | relational_expression
    ;

relational_expression
    : relational_expression "<" shift_expression
        { $$.node = frame::binary(p, $1.node, VR_LES_BINARY, $3.node); }
    | relational_expression "<=" shift_expression
        { $$.node = frame::binary(p, $1.node, VR_SCHEDULE_BINARY, $3.node); }
    | relational_expression ">" shift_expression
        { $$.node = frame::binary(p, $1.node, VR_GRE_BINARY, $3.node); }
    | relational_expression ">=" shift_expression
        { $$.node = frame::binary(p, $1.node, VR_GEQ_BINARY, $3.node); }
    | shift_expression
    ;

shift_expression
    : shift_expression "<<" additive_expression
        { $$.node = frame::binary(p, $1.node, VR_SHL_BINARY, $3.node); }
    | shift_expression ">>" additive_expression
        { $$.node = frame::binary(p, $1.node, VR_SHR_BINARY, $3.node); }
    | shift_expression "<<<" additive_expression
        { $$.node = frame::binary(p, $1.node, VR_ARITH_SHL_BINARY, $3.node); }
    | shift_expression ">>>" additive_expression
        { $$.node = frame::binary(p, $1.node, VR_ARITH_SHR_BINARY, $3.node); }
    | additive_expression
    ;

additive_expression
    : additive_expression "+" multiplicative_expression
        { $$.node = frame::binary(p, $1.node, VR_PLUS_UB, $3.node); }
    | additive_expression "-" multiplicative_expression
        { $$.node = frame::binary(p, $1.node, VR_MINUS_UB, $3.node); }
    | multiplicative_expression
    ;

multiplicative_expression
    : multiplicative_expression "*" prefixed_primary
        { $$.node = frame::binary(p, $1.node, VR_MUL_BINARY, $3.node); }
    | multiplicative_expression "/" prefixed_primary
        { $$.node = frame::binary(p, $1.node, VR_DIV_BINARY, $3.node); }
    | multiplicative_expression "%" prefixed_primary
        { $$.node = frame::binary(p, $1.node, VR_MOD_BINARY, $3.node); }
    | multiplicative_expression "**" prefixed_primary
        { $$.node = frame::binary(p, $1.node, VR_POWER_BINARY, $3.node); }
    | prefixed_primary
    ;

prefixed_primary
    : primary
    | string
    | prefix_operator primary
        { $$.node = frame::prefixed(p, static_cast<VR_UnaryBinaryOpType>($1.code), $2.node); }
    ;

prefix_operator
    : unary_operator
    | unary_or_binary_operator
    ;

unary_operator
    : "!"   { $$.code = VR_NOT_UNARY; }
    | "~"   { $$.code = VR_NEG_UNARY; }
    | "~&"  { $$.code = VR_NAND_UNARY; }
    | "~|"  { $$.code = VR_NOR_UNARY; }
    ;

unary_or_binary_operator
    : "+"   { $$.code = VR_PLUS_UB; }
    | "-"   { $$.code = VR_MINUS_UB; }
    | "&"   { $$.code = VR_AND_UB; }
    | "|"   { $$.code = VR_OR_UB; }
    | "^"   { $$.code = VR_XOR_UB; }
    | "^~"  { $$.code = VR_XNOR_UB; }
    ;

binary_operator
    : "%"   { $$.code = VR_MOD_BINARY; }
    | "*"   { $$.code = VR_MUL_BINARY; }
    | "/"   { $$.code = VR_DIV_BINARY; }
    | "=="  { $$.code = VR_EQU_BINARY; }
    | "!="  { $$.code = VR_NEQ_BINARY; }
    | "===" { $$.code = VR_EQT_BINARY; }
    | "!==" { $$.code = VR_NEQT_BINARY; }
    | "&&"  { $$.code = VR_ANDAND_BINARY; }
    | "||"  { $$.code = VR_OROR_BINARY; }
    | "<"   { $$.code = VR_LES_BINARY; }
    | "<="  { $$.code = VR_SCHEDULE_BINARY; }
    | ">"   { $$.code = VR_GRE_BINARY; }
    | ">="  { $$.code = VR_GEQ_BINARY; }
    | "<<"  { $$.code = VR_SHL_BINARY; }
    | ">>"  { $$.code = VR_SHR_BINARY; }
    ;

primary
    : number
    | reference
    | multiple_concatenation
    | function_call
    | "(" mintypmax_expression rparen_r26
        { $$.node = frame::parenthesised($2.node); }
    ;

number
    : DECIMAL_NUMBER  { $$.node = frame::based_number(p); }
    | OCTAL_NUMBER    { $$.node = frame::based_number(p); }
    | BINARY_NUMBER   { $$.node = frame::based_number(p); }
    | HEX_NUMBER      { $$.node = frame::based_number(p); }
    | REAL_NUMBER     { $$.node = frame::real_number(p); }
    | time_literal
    ;

concatenation
    : "{" expression_list rbrace_r
        { $$.node = frame::concatenation(p, $2.list); }
    ;

mintypmax_expression
    : expression colon_r5 expression colon_r6 expression
        { $$.node = frame::mintypmax(p, 3, $1.node, $3.node, $5.node); p.last_construct_tag = VL_TAG_MINTYPMAX3; }
    | expression
        { $$.node = frame::mintypmax(p, 1, $1.node, nullptr, nullptr); p.last_construct_tag = VL_TAG_MINTYPMAX1; }
    | error
        { p.syntax_error(vl_msg::near_expression, p.lex().token_text()); yyclearin; }
    ;

multiple_concatenation
    : "{" multiple_concatenation_list rbrace_r
        { $$.node = $2.node; }
    ;

multiple_concatenation_list
    : multiple_concatenation_list "," multiple_concatenation_item
        { $$.node = frame::join_concatenations($1.node, $3.node); }
    | multiple_concatenation_item
    ;

multiple_concatenation_item
    : expression "{" expression_list rbrace_r
        { $$.node = frame::replication($1.node, $3.list); }
    | expression_list
        { $$.node = frame::unstamped_concatenation($1.list); }
    | expression error expression_list "}"
        { p.syntax_error(vl_msg::multiple_concat); yyerrok; vl_drop($1.node); vl_drop($3.list); $$.node = nullptr; }
    ;

function_call
    : reference "(" expression_list rparen_r27
        { $$.node = frame::function_call(p, $1.node, $3.list, false); }
    | system_function_name
        { $$.node = frame::function_call(p, frame::system_name($1.node), nullptr, true); }
    | system_function_name "(" expression_list rparen_r27
        { $$.node = frame::function_call(p, frame::system_name($1.node), $3.list, true); }
    | reference error expression_list rparen_r27
        { p.syntax_error(vl_msg::function_call); yyerrok; vl_drop($1.node); vl_drop($3.list); $$.node = nullptr; }
    | system_function_name error expression_list rparen_r27
        { p.syntax_error(vl_msg::function_call); yyerrok; vl_drop($1.node); vl_drop($3.list); $$.node = nullptr; }
    ;

system_function_name
    : "$" identifier   { $$.node = $2.node; }
    | "$" "time"       { $$.node = frame::identifier(p, "time"); }
    | "$" "realtime"   { $$.node = frame::identifier(p, "realtime"); }
    | "$" "signed"     { $$.node = frame::identifier(p, "signed"); }
    | "$" error        { p.syntax_error(vl_msg::system_function); yyerrok; }
    ;
