/* Specify blocks and timing checks. */

/* An empty block leaves nothing. */
specify_block
    : "specify" "endspecify"
        { $$ = vl_value{}; }
    | "specify" specify_item_list "endspecify"
        { $$.node = structure::specify_block($2.list); }
    | "specify" error specify_item_list "endspecify"
        { p.syntax_error(structure_msg::specify_block); yyerrok; vl_drop($3.list); $$ = vl_value{}; }
    ;

specify_item_list
    : specify_item_list specify_item
        { $$.list = structure::append<VIR_SpecifyItem>($1.list, $2.node); }
    | specify_item
        { $$.list = vl_new_list<VIR_SpecifyItem>($1.node); }
    ;

specify_item
    : specparam_declaration
    | pulsestyle_declaration
    | showcancelled_declaration
    | path_declaration
    | system_timing_check
    ;

specparam_declaration
    : "specparam" range_opt list_of_specparam_assignments semi_r33
        { $$ = vl_value{}; $$.node = structure::specparam_declaration($2.msb, $2.lsb, $3.list, ST_POS); }
    ;

list_of_specparam_assignments
    : list_of_specparam_assignments "," specparam_assignment
        { $$.list = structure::append<VIR_Assignment>($1.list, $3.node); }
    | specparam_assignment
        { $$.list = vl_new_list<VIR_Assignment>($1.node); }
    | list_of_specparam_assignments error specparam_assignment
        { p.syntax_error(structure_msg::specparam_list); yyerrok; vl_drop($3.node); }
    ;

specparam_assignment
    : identifier eq_r6 expression
        { $$.node = structure::specparam_assignment($1.node, $3.node, ST_POS); }
    | pulse_control_specparam
    ;

/* The limits stay min:typ:max nodes of one or three values. */
pulse_control_specparam
    : pathpulse_r "$" eq_r7 lparen_r11 mintypmax_expression rparen_r19 semi_r34
        { $$.node = structure::pulse_control($5.node, nullptr, nullptr, nullptr, ST_POS); }
    | pathpulse_r "$" eq_r7 lparen_r11 mintypmax_expression "," mintypmax_expression rparen_r19 semi_r34
        { $$.node = structure::pulse_control($5.node, $7.node, nullptr, nullptr, ST_POS); }
    | pathpulse_r "$" reference "$" reference eq_r7 lparen_r11 mintypmax_expression rparen_r19 semi_r34
        { $$.node = structure::pulse_control($8.node, nullptr, $3.node, $5.node, ST_POS); }
    | pathpulse_r "$" reference "$" reference eq_r7 lparen_r11 mintypmax_expression "," mintypmax_expression rparen_r19 semi_r34
        { $$.node = structure::pulse_control($8.node, $10.node, $3.node, $5.node, ST_POS); }
    | error
        { p.syntax_error(structure_msg::pulse_control); yyclearin; }
    ;

pulsestyle_declaration
    : "pulsestyle_onevent" reference_list ";"
        { $$.node = structure::pulse_declaration(VR_ONEVENT_PULSE, $2.list, ST_POS); }
    | "pulsestyle_ondetect" reference_list ";"
        { $$.node = structure::pulse_declaration(VR_ONDETECT_PULSE, $2.list, ST_POS); }
    ;

showcancelled_declaration
    : "showcancelled" reference_list ";"
        { $$.node = structure::pulse_declaration(VR_SHOWCANCELLED_PULSE, $2.list, ST_POS); }
    | "noshowcancelled" reference_list ";"
        { $$.node = structure::pulse_declaration(VR_NOSHOWCANCELLED_PULSE, $2.list, ST_POS); }
    ;

path_declaration
    : simple_path_declaration semi_r35
    | edge_sensitive_path_declaration semi_r35
    | state_dependent_path_declaration semi_r35
    ;

simple_path_declaration
    : parallel_path_description eq_r8 path_delay_value
        { ST_PATH($$, structure::simple_path(ST_DESC($1), $3.list, ST_POS)); }
    | full_path_description eq_r8 path_delay_value
        { ST_PATH($$, structure::simple_path(ST_DESC($1), $3.list, ST_POS)); }
    ;

/* Path descriptions are records: inputs, outputs, data source, parallel, polarity, edge.
   With a polarity, the source of a parallel path is read as a reference list, as that of a
   full path is: the two are told apart only by the arrow after the polarity, so `(b -*> y)`
   is a full path. A list of several sources before '=>' is the full path whose '*>' is
   missing. */
parallel_path_description
    : "(" reference par_arrow_r reference rparen_r20
        { ST_SET_DESC($$, structure::single_terminal($2.node), structure::single_terminal($4.node), nullptr, true, VR_NONE_UNARY, VR_NONE_EDGE); }
    | "(" reference_list polarity_operator par_arrow_r reference rparen_r20
        {
            structure::LValueList* sources = $2.list;
            const bool parallel = sources->size() <= 1;
            if (!parallel) p.syntax_error(vl_msg::full_arrow_r);
            ST_SET_DESC($$, sources, structure::single_terminal($5.node), nullptr, parallel, $3.code, VR_NONE_EDGE);
        }
    | error reference par_arrow_r reference rparen_r20
        { p.syntax_error(structure_msg::parallel_path); yyerrok; vl_drop($2.node); vl_drop($4.node); $$ = vl_value{}; }
    | error reference_list polarity_operator par_arrow_r reference rparen_r20
        { p.syntax_error(structure_msg::parallel_path); yyerrok; vl_drop($2.list); vl_drop($5.node); $$ = vl_value{}; }
    ;

full_path_description
    : "(" reference_list full_arrow_r reference_list rparen_r21
        { ST_SET_DESC($$, $2.list, $4.list, nullptr, false, VR_NONE_UNARY, VR_NONE_EDGE); }
    | "(" reference_list polarity_operator full_arrow_r reference_list rparen_r21
        { ST_SET_DESC($$, $2.list, $5.list, nullptr, false, $3.code, VR_NONE_EDGE); }
    | error reference_list full_arrow_r reference_list rparen_r21
        { p.syntax_error(structure_msg::full_path); yyerrok; vl_drop($2.list); vl_drop($4.list); $$ = vl_value{}; }
    | error reference_list polarity_operator full_arrow_r reference_list rparen_r21
        { p.syntax_error(structure_msg::full_path); yyerrok; vl_drop($2.list); vl_drop($5.list); $$ = vl_value{}; }
    ;

/* Any other operator is reported and still taken as the polarity. */
polarity_operator
    : unary_or_binary_operator
        { if ($1.code != VR_PLUS_UB && $1.code != VR_MINUS_UB) p.syntax_error(structure_msg::polarity); }
    ;

path_delay_value
    : list_of_path_delay_expressions
    | "(" list_of_path_delay_expressions rparen_r22
        { $$.list = $2.list; }
    | error list_of_path_delay_expressions rparen_r22
        { p.syntax_error(structure_msg::path_delay); yyerrok; vl_drop($2.list); $$ = vl_value{}; }
    ;

/* 1, 2, 3, 6 or 12 delays. */
list_of_path_delay_expressions
    : mintypmax_expression
        { $$.list = structure::path_delays({$1.node}); }
    | mintypmax_expression "," mintypmax_expression
        { $$.list = structure::path_delays({$1.node, $3.node}); }
    | mintypmax_expression "," mintypmax_expression "," mintypmax_expression
        { $$.list = structure::path_delays({$1.node, $3.node, $5.node}); }
    | mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression
        { $$.list = structure::path_delays({$1.node, $3.node, $5.node, $7.node, $9.node, $11.node}); }
    | mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression
        { $$.list = structure::path_delays({$1.node, $3.node, $5.node, $7.node, $9.node, $11.node, $13.node, $15.node, $17.node, $19.node, $21.node, $23.node}); }
    | mintypmax_expression error mintypmax_expression
        { p.syntax_error(structure_msg::path_delay_list); yyerrok; vl_drop($1.node); vl_drop($3.node); $$ = vl_value{}; }
    | mintypmax_expression error mintypmax_expression "," mintypmax_expression
        { p.syntax_error(structure_msg::path_delay_list); yyerrok; vl_drop($1.node); vl_drop($3.node); vl_drop($5.node); $$ = vl_value{}; }
    | mintypmax_expression error mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression
        { p.syntax_error(structure_msg::path_delay_list); yyerrok; structure::drop_all({$1.node, $3.node, $5.node, $7.node, $9.node, $11.node}); $$ = vl_value{}; }
    | mintypmax_expression error mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression
        { p.syntax_error(structure_msg::path_delay_list); yyerrok; structure::drop_all({$1.node, $3.node, $5.node, $7.node, $9.node, $11.node, $13.node, $15.node, $17.node, $19.node, $21.node, $23.node}); $$ = vl_value{}; }
    ;

edge_sensitive_path_declaration
    : parallel_edge_sensitive_path_description eq_r9 path_delay_value
        { ST_PATH($$, structure::edge_sensitive_path(ST_DESC($1), $3.list, ST_POS)); }
    | full_edge_sensitive_path_description eq_r9 path_delay_value
        { ST_PATH($$, structure::edge_sensitive_path(ST_DESC($1), $3.list, ST_POS)); }
    ;

parallel_edge_sensitive_path_description
    : "(" edge_identifier reference par_arrow_r reference polarity_operator colon_r2 expression rparen_r23
        { ST_SET_DESC($$, structure::single_terminal($3.node), structure::single_terminal($5.node), $8.node, true, $6.code, $2.code); }
    | "(" reference par_arrow_r reference polarity_operator colon_r2 expression rparen_r23
        { ST_SET_DESC($$, structure::single_terminal($2.node), structure::single_terminal($4.node), $7.node, true, $5.code, VR_NONE_EDGE); }
    | "(" edge_identifier reference par_arrow_r reference colon_r2 expression rparen_r23
        { ST_SET_DESC($$, structure::single_terminal($3.node), structure::single_terminal($5.node), $7.node, true, VR_NONE_UNARY, $2.code); }
    | "(" reference par_arrow_r reference colon_r2 expression rparen_r23
        { ST_SET_DESC($$, structure::single_terminal($2.node), structure::single_terminal($4.node), $6.node, true, VR_NONE_UNARY, VR_NONE_EDGE); }
    /* The destination and data source in parentheses, as IEEE 1364-2001 writes them:
       (posedge clk => (q : d)). */
    | "(" edge_identifier reference par_arrow_r "(" reference polarity_operator colon_r2 expression ")" rparen_r23
        { ST_SET_DESC($$, structure::single_terminal($3.node), structure::single_terminal($6.node), $9.node, true, $7.code, $2.code); }
    | "(" edge_identifier reference par_arrow_r "(" reference colon_r2 expression ")" rparen_r23
        { ST_SET_DESC($$, structure::single_terminal($3.node), structure::single_terminal($6.node), $8.node, true, VR_NONE_UNARY, $2.code); }
    | "(" reference par_arrow_r "(" reference polarity_operator colon_r2 expression ")" rparen_r23
        { ST_SET_DESC($$, structure::single_terminal($2.node), structure::single_terminal($5.node), $8.node, true, $6.code, VR_NONE_EDGE); }
    | "(" reference par_arrow_r "(" reference colon_r2 expression ")" rparen_r23
        { ST_SET_DESC($$, structure::single_terminal($2.node), structure::single_terminal($5.node), $7.node, true, VR_NONE_UNARY, VR_NONE_EDGE); }
    | error edge_identifier reference par_arrow_r reference polarity_operator colon_r2 expression rparen_r23
        { p.syntax_error(structure_msg::parallel_edge_path); yyerrok; vl_drop($3.node); vl_drop($5.node); vl_drop($8.node); $$ = vl_value{}; }
    | error reference par_arrow_r reference polarity_operator colon_r2 expression rparen_r23
        { p.syntax_error(structure_msg::parallel_edge_path); yyerrok; vl_drop($2.node); vl_drop($4.node); vl_drop($7.node); $$ = vl_value{}; }
    | error edge_identifier reference par_arrow_r reference colon_r2 expression rparen_r23
        { p.syntax_error(structure_msg::parallel_edge_path); yyerrok; vl_drop($3.node); vl_drop($5.node); vl_drop($7.node); $$ = vl_value{}; }
    | error reference par_arrow_r reference colon_r2 expression rparen_r23
        { p.syntax_error(structure_msg::parallel_edge_path); yyerrok; vl_drop($2.node); vl_drop($4.node); vl_drop($6.node); $$ = vl_value{}; }
    ;

full_edge_sensitive_path_description
    : "(" reference_list full_arrow_r reference_list polarity_operator colon_r3 expression rparen_r24
        { ST_SET_DESC($$, $2.list, $4.list, $7.node, false, $5.code, VR_NONE_EDGE); }
    | "(" reference_list full_arrow_r reference_list colon_r3 expression rparen_r24
        { ST_SET_DESC($$, $2.list, $4.list, $6.node, false, VR_NONE_UNARY, VR_NONE_EDGE); }
    | "(" edge_identifier reference_list full_arrow_r reference_list polarity_operator colon_r3 expression rparen_r24
        { ST_SET_DESC($$, $3.list, $5.list, $8.node, false, $6.code, $2.code); }
    | "(" edge_identifier reference_list full_arrow_r reference_list colon_r3 expression rparen_r24
        { ST_SET_DESC($$, $3.list, $5.list, $7.node, false, VR_NONE_UNARY, $2.code); }
    | "(" reference_list full_arrow_r "(" reference_list polarity_operator colon_r3 expression ")" rparen_r24
        { ST_SET_DESC($$, $2.list, $5.list, $8.node, false, $6.code, VR_NONE_EDGE); }
    | "(" reference_list full_arrow_r "(" reference_list colon_r3 expression ")" rparen_r24
        { ST_SET_DESC($$, $2.list, $5.list, $7.node, false, VR_NONE_UNARY, VR_NONE_EDGE); }
    | "(" edge_identifier reference_list full_arrow_r "(" reference_list polarity_operator colon_r3 expression ")" rparen_r24
        { ST_SET_DESC($$, $3.list, $6.list, $9.node, false, $7.code, $2.code); }
    | "(" edge_identifier reference_list full_arrow_r "(" reference_list colon_r3 expression ")" rparen_r24
        { ST_SET_DESC($$, $3.list, $6.list, $8.node, false, VR_NONE_UNARY, $2.code); }
    | error reference_list full_arrow_r reference_list polarity_operator colon_r3 expression rparen_r24
        { p.syntax_error(structure_msg::full_edge_path); yyerrok; vl_drop($2.list); vl_drop($4.list); vl_drop($7.node); $$ = vl_value{}; }
    | error reference_list full_arrow_r reference_list colon_r3 expression rparen_r24
        { p.syntax_error(structure_msg::full_edge_path); yyerrok; vl_drop($2.list); vl_drop($4.list); vl_drop($6.node); $$ = vl_value{}; }
    | error edge_identifier reference_list full_arrow_r reference_list polarity_operator colon_r3 expression rparen_r24
        { p.syntax_error(structure_msg::full_edge_path); yyerrok; vl_drop($3.list); vl_drop($5.list); vl_drop($8.node); $$ = vl_value{}; }
    | error edge_identifier reference_list full_arrow_r reference_list colon_r3 expression rparen_r24
        { p.syntax_error(structure_msg::full_edge_path); yyerrok; vl_drop($3.list); vl_drop($5.list); vl_drop($7.node); $$ = vl_value{}; }
    ;

edge_identifier
    : "posedge"  { $$.code = VR_POSEDGE_EDGE; }
    | "negedge"  { $$.code = VR_NEGEDGE_EDGE; }
    | error
        { p.syntax_error(structure_msg::edge_identifier); yyclearin; }
    ;

/* The inner path is taken over and dropped; after ifnone nothing of it is kept. */
state_dependent_path_declaration
    : if_r "(" expression rparen_r25 simple_path_declaration
        { $$.node = structure::state_dependent_simple($3.node, $5.node, ST_POS); }
    | if_r "(" expression rparen_r25 edge_sensitive_path_declaration
        { $$.node = structure::state_dependent_edge($3.node, $5.node, ST_POS); }
    | "ifnone" simple_path_declaration
        { $$.node = structure::state_dependent_ifnone($2.node, ST_POS); }
    | if_r error expression rparen_r25 simple_path_declaration
        { p.syntax_error(structure_msg::state_dependent_paren); yyerrok; vl_drop($3.node); vl_drop($5.node); $$ = vl_value{}; }
    | if_r error expression rparen_r25 edge_sensitive_path_declaration
        { p.syntax_error(structure_msg::state_dependent_paren); yyerrok; vl_drop($3.node); vl_drop($5.node); $$ = vl_value{}; }
    | "ifnone" error simple_path_declaration
        { p.syntax_error(structure_msg::state_dependent); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    ;

system_timing_check
    : "$setup" "(" timing_check_event "," timing_check_event "," expression notify_register_opt ")" ";"
        { $$.node = structure::timing_check(VR_SETUP_SYSTIME, $3.node, $5.node, $7.node, nullptr, $8.node, ST_POS); }
    | "$hold" "(" timing_check_event "," timing_check_event "," expression notify_register_opt ")" ";"
        { $$.node = structure::timing_check(VR_HOLD_SYSTIME, $3.node, $5.node, $7.node, nullptr, $8.node, ST_POS); }
    | "$setuphold" "(" timing_check_event "," timing_check_event "," expression "," expression notify_register_opt ")" ";"
        { $$.node = structure::timing_check(VR_SETUPHOLD_SYSTIME, $3.node, $5.node, $7.node, $9.node, $10.node, ST_POS); }
    | "$recovery" "(" timing_check_event "," timing_check_event "," expression notify_register_opt ")" ";"
        { $$.node = structure::timing_check(VR_RECOVERY_SYSTIME, $3.node, $5.node, $7.node, nullptr, $8.node, ST_POS); }
    | "$removal" "(" timing_check_event "," timing_check_event "," expression notify_register_opt ")" ";"
        { $$.node = structure::timing_check(VR_REMOVAL_SYSTIME, $3.node, $5.node, $7.node, nullptr, $8.node, ST_POS); }
    | "$recrem" "(" timing_check_event "," timing_check_event "," expression "," expression notify_register_opt ")" ";"
        { $$.node = structure::timing_check(VR_RECREM_SYSTIME, $3.node, $5.node, $7.node, $9.node, $10.node, ST_POS); }
    | "$skew" "(" timing_check_event "," timing_check_event "," expression notify_register_opt ")" ";"
        { $$.node = structure::timing_check(VR_SKEW_SYSTIME, $3.node, $5.node, $7.node, nullptr, $8.node, ST_POS); }
    | "$timeskew" "(" timing_check_event "," timing_check_event "," expression notify_register_opt ")" ";"
        { $$.node = structure::timing_check(VR_TIMESKEW_SYSTIME, $3.node, $5.node, $7.node, nullptr, $8.node, ST_POS); }
    | "$fullskew" "(" timing_check_event "," timing_check_event "," expression "," expression notify_register_opt ")" ";"
        { $$.node = structure::timing_check(VR_FULLSKEW_SYSTIME, $3.node, $5.node, $7.node, $9.node, $10.node, ST_POS); }
    | "$period" "(" controlled_timing_check_event "," expression notify_register_opt ")" ";"
        { $$.node = structure::timing_check(VR_PERIOD_SYSTIME, $3.node, nullptr, $5.node, nullptr, $6.node, ST_POS); }
    | "$width" "(" controlled_timing_check_event "," expression "," expression notify_register_opt ")" ";"
        { $$.node = structure::width_check($3.node, $5.node, $7.node, $8.node, ST_POS); }
    | "$width" "(" controlled_timing_check_event "," expression ")" ";"
        { $$.node = structure::width_check($3.node, $5.node, nullptr, nullptr, ST_POS); }
    | "$nochange" "(" timing_check_event "," timing_check_event "," expression "," expression notify_register_opt ")" ";"
        { $$.node = structure::timing_check(VR_NOCHANGE_SYSTIME, $3.node, $5.node, $7.node, $9.node, $10.node, ST_POS); }
    ;

notify_register_opt
    : "," identifier
        { $$.node = $2.node; }
    | ","
        { $$ = vl_value{}; }
    | %empty
        { $$ = vl_value{}; }
    ;

timing_check_event
    : reference
        { $$.node = structure::timing_check_event(nullptr, false, $1.node, nullptr, ST_POS); }
    | timing_check_event_control reference "&&&" timing_check_condition
        { $$.node = structure::timing_check_event($1.node, true, $2.node, $4.node, ST_POS); }
    | reference "&&&" timing_check_condition
        { $$.node = structure::timing_check_event(nullptr, false, $1.node, $3.node, ST_POS); }
    | timing_check_event_control reference
        { $$.node = structure::timing_check_event($1.node, true, $2.node, nullptr, ST_POS); }
    | error
        { p.syntax_error(structure_msg::timing_check_event); yyclearin; }
    ;

controlled_timing_check_event
    : timing_check_event_control reference
        { $$.node = structure::timing_check_event($1.node, true, $2.node, nullptr, ST_POS); }
    | timing_check_event_control reference "&&&" timing_check_condition
        { $$.node = structure::timing_check_event($1.node, true, $2.node, $4.node, ST_POS); }
    | error
        { p.syntax_error(structure_msg::controlled_event); yyclearin; }
    ;

timing_check_event_control
    : "posedge"
        { $$.node = structure::event_edge(VR_POSEDGE_EDGE, ST_POS); }
    | "negedge"
        { $$.node = structure::event_edge(VR_NEGEDGE_EDGE, ST_POS); }
    | edge_control_specifier
    | error
        { p.syntax_error(structure_msg::event_control); yyclearin; }
    ;

edge_control_specifier
    : "edge" lbracket_r edge_descriptor rbracket_r2
        { $$.node = structure::edge_control(ST_EDGE_CONTROL($3), VR_NONE_EDGE, ST_POS); }
    | "edge" lbracket_r edge_descriptor "," edge_descriptor rbracket_r2
        { $$.node = structure::edge_control(ST_EDGE_CONTROL($3), ST_EDGE_CONTROL($5), ST_POS); }
    ;

/* The lexer returns no edge-descriptor tokens (01, 10, 0x, x1, 1x, x0): every descriptor that
   can be read is an error. */
edge_descriptor
    : EDGE_DESCRIPTOR_1  { $$.code = VR_ZERO_ONE_EDGE; }
    | EDGE_DESCRIPTOR_2  { $$.code = VR_ONE_ZERO_EDGE; }
    | EDGE_DESCRIPTOR_3  { $$.code = VR_ZERO_X_EDGE; }
    | EDGE_DESCRIPTOR_4  { $$.code = VR_X_ONE_EDGE; }
    | EDGE_DESCRIPTOR_5  { $$.code = VR_ONE_X_EDGE; }
    | EDGE_DESCRIPTOR_6  { $$.code = VR_X_ZERO_EDGE; }
    | error
        { p.syntax_error(structure_msg::edge_descriptor); yyclearin; }
    ;

timing_check_condition
    : scalar_timing_check_condition
        { $$.node = structure::timing_condition($1.node, ST_SCALAR($1), ST_TIMING_OP($1), ST_POS); }
    | "(" scalar_timing_check_condition ")"
        { $$.node = structure::timing_condition($2.node, ST_SCALAR($2), ST_TIMING_OP($2), ST_POS); }
    | expression
        { $$.node = structure::expression_condition(p, $1.node, ST_POS); }
    ;

/* Three words: the expression, the scalar constant and the comparison. */
scalar_timing_check_condition
    : "~" expression
        { ST_SET_SCALAR($$, $2.node, VR_NONE_SCALAR_CONAST, VR_NOT_TIMING_OP); }
    | expression binary_operator scalar_constant
        {
            VR_TimingCheckOpType op;
            if (!structure::comparison_of($2.code, &op)) p.syntax_error(structure_msg::polarity);
            ST_SET_SCALAR($$, $1.node, op == VR_NONE_TIMING_OP ? VR_NONE_SCALAR_CONAST : ST_SCALAR_CONST($3), op);
        }
    ;

scalar_constant
    : BINARY_NUMBER
        { $$.code = structure::binary_literal_is_nonzero(p.lex().number_text().c_str()) ? VR_ONE_SCALAR_CONAST : VR_ZERO_SCALAR_CONAST; }
    | "0"  { $$.code = VR_ZERO_SCALAR_CONAST; }
    | "1"  { $$.code = VR_ONE_SCALAR_CONAST; }
    | error
        { p.syntax_error(structure_msg::scalar_constant); yyclearin; }
    ;
