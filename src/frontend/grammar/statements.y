/* Continuous assignments, processes and statements. */

continuous_assign
    : assign_keyword list_of_net_assignments semi_r24
        { $$.node = behaviour::continuous_assign($2.node, behaviour::at_line(p, $1.code), nullptr, nullptr, p.default_nettype); }
    | assign_keyword drive_strength delay3 list_of_net_assignments semi_r24
        { $$.node = behaviour::continuous_assign($4.node, behaviour::at_line(p, $1.code), $2.node,
                                                 $3.node, p.default_nettype); }
    | assign_keyword delay3 list_of_net_assignments semi_r24
        { $$.node = behaviour::continuous_assign($3.node, behaviour::at_line(p, $1.code), nullptr, $2.node,
                                                 p.default_nettype); }
    | assign_keyword drive_strength list_of_net_assignments semi_r24
        { $$.node = behaviour::continuous_assign($3.node, behaviour::at_line(p, $1.code), $2.node,
                                                 nullptr, p.default_nettype); }
    | assign_keyword error
        { p.syntax_error(behaviour_msg::continuous_assign); yyclearin; $$ = vl_value{}; }
    ;

assign_keyword
    : "assign"  { $$ = vl_value{}; $$.code = p.line(); }
    ;

list_of_net_assignments
    : list_of_net_assignments "," variable_assignment
        { $$.node = behaviour::append<VIR_ContinuousAssignment>($1.list, behaviour::net_assignment($3.node, behaviour::here(p))); }
    | variable_assignment
        { $$.node = behaviour::first_net_assignment($1.node, behaviour::here(p)); }
    | list_of_net_assignments error variable_assignment
        { p.syntax_error(behaviour_msg::net_assignments); yyerrok; vl_drop($3.node); }
    ;

initial_construct
    : initial_keyword statement
        { $$.node = behaviour::initial_construct($2.node, behaviour::at_line(p, $1.code)); }
    | initial_keyword error statement
        { p.syntax_error(behaviour_msg::initial_statement); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    ;

initial_keyword
    : "initial"  { $$ = vl_value{}; $$.code = p.line(); }
    ;

always_construct
    : always_keyword statement
        { $$.node = behaviour::always_construct($2.node, behaviour::at_line(p, $1.code)); }
    | always_keyword error statement
        { behaviour::syntax_error_at(p, behaviour_msg::always_statement, $1.code); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    ;

always_keyword
    : "always"  { $$ = vl_value{}; $$.code = p.line(); }
    ;

statement
    : blocking_assignment semi_r25
    | nonblocking_assignment semi_r25
    | procedural_continuous_assignments semi_r25
    | procedural_timing_control_statement
    | conditional_statement
    | case_statement
    | loop_statement
    | wait_statement
    | disable_statement
    | event_trigger
    | seq_block
    | par_block
    | task_enable
    | system_task_enable
    ;

system_task_name
    : "$" identifier  { $$ = $2; }
    | "$" "time"      { $$.node = behaviour::identifier("time", behaviour::here(p)); }
    | "$" "realtime"  { $$.node = behaviour::identifier("realtime", behaviour::here(p)); }
    | "$" "signed"    { $$.node = behaviour::identifier("signed", behaviour::here(p)); }
    | "$" error       { p.syntax_error(behaviour_msg::system_task); yyerrok; $$ = vl_value{}; }
    ;

conditional_statement
    : "if" lparen_r12 expression rparen_r13 statement_or_null
        { $$.node = behaviour::conditional($3.node, $5.node, nullptr, behaviour::here(p)); }
    | "if" lparen_r12 expression rparen_r13 statement_or_null else_r statement_or_null
        { $$.node = behaviour::conditional($3.node, $5.node,
                                           $7.node, behaviour::here(p)); }
    | "if" error lparen_r12 expression rparen_r13 statement_or_null
        { p.syntax_error(behaviour_msg::conditional); yyerrok; vl_drop($4.node); vl_drop($6.node); $$ = vl_value{}; }
    | "if" error lparen_r12 expression rparen_r13 statement_or_null else_r statement_or_null
        { p.syntax_error(behaviour_msg::conditional); yyerrok; vl_drop($4.node); vl_drop($6.node); vl_drop($8.node);
          $$ = vl_value{}; }
    ;

event_trigger
    : "->" reference semi_r26
        { $$.node = behaviour::event_trigger($2.node, behaviour::here(p)); }
    | "->" error reference semi_r26
        { p.syntax_error(behaviour_msg::event_trigger); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    ;

statement_or_null
    : statement
    | semi_r27  { $$ = vl_value{}; }
    ;

blocking_assignment
    : reference "=" expression
        { $$.node = behaviour::blocking_assignment($1.node, nullptr, nullptr, $3.node,
                                                   true, behaviour::here(p)); }
    | reference "=" delay_or_event_control expression
        { $$.node = behaviour::blocking_assignment($1.node, behaviour::delay_part($3.node), behaviour::event_part($3.node),
                                                   $4.node, true, behaviour::here(p), $3.node1);
          $$.node1 = nullptr; }
    ;

nonblocking_assignment
    : reference "<=" expression
        { $$.node = behaviour::blocking_assignment($1.node, nullptr, nullptr, $3.node,
                                                   false, behaviour::here(p)); }
    | reference "<=" delay_or_event_control expression
        { $$.node = behaviour::blocking_assignment($1.node, behaviour::delay_part($3.node), behaviour::event_part($3.node),
                                                   $4.node, false, behaviour::here(p), $3.node1);
          $$.node1 = nullptr; }
    | reference error expression
        { p.syntax_error(behaviour_msg::nonblocking); yyerrok; vl_drop($1.node); vl_drop($3.node); $$ = vl_value{}; }
    | reference error delay_or_event_control expression
        { p.syntax_error(behaviour_msg::nonblocking); yyerrok; vl_drop($1.node); vl_drop($3.node); vl_drop($3.node1);
          vl_drop($4.node); $$ = vl_value{}; }
    ;

procedural_continuous_assignments
    : "assign" variable_assignment
        { $$.node = behaviour::procedural_assign(VR_ASSIGN_FORCE, $2.node, behaviour::here(p)); }
    | "deassign" reference
        { $$.node = behaviour::procedural_release(VR_DEASSIGN_FORCE, $2.node, behaviour::here(p)); }
    | "force" variable_assignment
        { $$.node = behaviour::procedural_assign(VR_FORCE_FORCE, $2.node, behaviour::here(p)); }
    | "release" reference
        { $$.node = behaviour::procedural_release(VR_RELEASE_FORCE, $2.node, behaviour::here(p)); }
    | "assign" error variable_assignment
        { p.syntax_error(behaviour_msg::proc_assign); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    | "deassign" error reference
        { p.syntax_error(behaviour_msg::proc_deassign); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    | "force" error variable_assignment
        { p.syntax_error(behaviour_msg::proc_force); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    | "release" error reference
        { p.syntax_error(behaviour_msg::proc_release); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    ;

procedural_timing_control_statement
    : delay_or_event_control statement_or_null
        { $$.node = behaviour::timing_control(behaviour::delay_part($1.node), behaviour::event_part($1.node), $2.node,
                                              behaviour::here(p), $1.node1); }
    ;

/* The repeat form begins with the code the lexer returns for 'repeat' right after an
   assignment's '=' or '<=' (a = repeat (2) @(posedge clk) b): only an intra-assignment control
   has it, so a statement that begins with 'repeat' stays a loop. The count travels in the
   second word. */
delay_or_event_control
    : delay_control
        { $$ = vl_value{}; $$.node = $1.node; }
    | event_control
        { $$ = vl_value{}; $$.node = $1.node; }
    | INTRA_REPEAT "(" expression ")" event_control
        { $$ = vl_value{}; $$.node = $5.node; $$.node1 = $3.node; }
    | INTRA_REPEAT error "(" expression ")" event_control
        { p.syntax_error(behaviour_msg::event_control); yyerrok; vl_drop($4.node); vl_drop($6.node); $$ = vl_value{}; }
    ;

event_control
    : "@" identifier
        { $$.node = behaviour::event_on_name($2.node, behaviour::here(p)); }
    | "@" "(" event_expression ")"  { $$ = $3; }
    | "@" "(" "*" ")"               { $$.node = behaviour::event_control(nullptr, true, behaviour::here(p)); }
    | "@" "*"                       { $$.node = behaviour::event_control(nullptr, true, behaviour::here(p)); }
    | "@" error                     { p.syntax_error(behaviour_msg::event_control); yyerrok; $$ = vl_value{}; }
    ;

event_expression
    : expression
        { $$.node = behaviour::event_control($1.node, false, behaviour::here(p)); }
    | "posedge" expression
        { $$.node = behaviour::edge_event(VR_POSEDGE_EDGE, $2.node, behaviour::here(p)); }
    | "negedge" expression
        { $$.node = behaviour::edge_event(VR_NEGEDGE_EDGE, $2.node, behaviour::here(p)); }
    | event_expression "or" event_expression
        { $$.node = behaviour::or_event($1.node, $3.node, behaviour::here(p)); }
    | event_expression "," event_expression
        { $$.node = behaviour::or_event($1.node, $3.node, behaviour::here(p)); }
    | error
        { p.syntax_error(behaviour_msg::event_expression); yyclearin; $$ = vl_value{}; }
    ;

case_statement
    : plain_case_statement
    | casex_statement
    | casez_statement
    ;

plain_case_statement
    : "case" lparen_r8 expression rparen_r14 case_item_list endcase_r
        { $$.node = behaviour::case_statement(VR_NORMAL_CASE, $3.node, $5.node, behaviour::here(p)); }
    | "case" error lparen_r8 expression rparen_r14 case_item_list endcase_r
        { p.syntax_error(behaviour_msg::case_statement); yyerrok; vl_drop($4.node); vl_drop($6.node); $$ = vl_value{}; }
    ;

casez_statement
    : "casez" lparen_r8 expression rparen_r14 case_item_list endcase_r
        { $$.node = behaviour::case_statement(VR_Z_CASE, $3.node, $5.node, behaviour::here(p)); }
    | "casez" error lparen_r8 expression rparen_r14 case_item_list endcase_r
        { p.syntax_error(behaviour_msg::case_statement); yyerrok; vl_drop($4.node); vl_drop($6.node); $$ = vl_value{}; }
    ;

casex_statement
    : "casex" lparen_r8 expression rparen_r14 case_item_list endcase_r
        { $$.node = behaviour::case_statement(VR_X_CASE, $3.node, $5.node, behaviour::here(p)); }
    | "casex" error lparen_r8 expression rparen_r14 case_item_list endcase_r
        { p.syntax_error(behaviour_msg::case_statement); yyerrok; vl_drop($4.node); vl_drop($6.node); $$ = vl_value{}; }
    ;

case_item_list
    : case_item_list case_item
        { $$.node = behaviour::append<VIR_CaseItem>($1.list, $2.node); }
    | case_item
        { $$.node = vl_new_list<VIR_CaseItem>($1.node); }
    ;

case_item
    : expression_list ":" statement_or_null
        { $$.node = behaviour::case_item($1.node, false, $3.node, behaviour::here(p)); }
    | "default" ":" statement_or_null
        { $$.node = behaviour::case_item(nullptr, true, $3.node, behaviour::here(p)); }
    | "default" statement_or_null
        { $$.node = behaviour::case_item(nullptr, true, $2.node, behaviour::here(p)); }
    | expression_list error statement_or_null
        { p.syntax_error(behaviour_msg::case_item); yyerrok; vl_drop($1.node); vl_drop($3.node); $$ = vl_value{}; }
    | "default" error statement_or_null
        { p.syntax_error(behaviour_msg::case_item); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    ;

loop_statement
    : "forever" statement
        { $$.node = behaviour::loop(VR_FOREVER_LOOP, nullptr, $2.node, behaviour::here(p)); }
    | "repeat" lparen_r9 expression rparen_r15 statement
        { $$.node = behaviour::loop(VR_REPEAT_LOOP, $3.node, $5.node, behaviour::here(p)); }
    | "while" lparen_r9 expression rparen_r15 statement
        { $$.node = behaviour::loop(VR_WHILE_LOOP, $3.node, $5.node, behaviour::here(p)); }
    | for_statement
    | "forever" error statement
        { p.syntax_error(behaviour_msg::forever_loop); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    | "repeat" error lparen_r9 expression rparen_r15 statement
        { p.syntax_error(behaviour_msg::repeat_loop); yyerrok; vl_drop($4.node); vl_drop($6.node); $$ = vl_value{}; }
    | "while" error lparen_r9 expression rparen_r15 statement
        { p.syntax_error(behaviour_msg::while_loop); yyerrok; vl_drop($4.node); vl_drop($6.node); $$ = vl_value{}; }
    ;

for_statement
    : "for" lparen_r9 variable_assignment semi_r28 expression semi_r29 variable_assignment rparen_r15 statement
        { $$.node = behaviour::for_loop($3.node, $5.node, $7.node,
                                        $9.node, behaviour::here(p)); }
    | "for" error lparen_r9 variable_assignment semi_r28 expression semi_r29 variable_assignment rparen_r15 statement
        { p.syntax_error(behaviour_msg::for_loop); yyerrok; vl_drop($4.node); vl_drop($6.node); vl_drop($8.node);
          vl_drop($10.node); $$ = vl_value{}; }
    ;

variable_assignment
    : reference eq_r5 expression
        { $$.node = behaviour::variable_assignment($1.node, $3.node, behaviour::here(p)); }
    ;

wait_statement
    : "wait" lparen_r10 expression rparen_r16 statement_or_null
        { $$.node = behaviour::wait_statement($3.node, $5.node, behaviour::here(p)); }
    | "wait" error lparen_r10 expression rparen_r16 statement_or_null
        { p.syntax_error(behaviour_msg::wait_statement); yyerrok; vl_drop($4.node); vl_drop($6.node); $$ = vl_value{}; }
    ;

disable_statement
    : "disable" reference semi_r30
        { $$.node = behaviour::disable_statement($2.node, behaviour::here(p)); }
    | "disable" error reference semi_r30
        { p.syntax_error(behaviour_msg::disable); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    ;

seq_block
    : "begin" ":" identifier block_item_declaration_list statement_list end_r
        { $$.node = behaviour::block(VR_SEQUENTIAL_BLOCK, $3.node, $4.node,
                                     $5.node, behaviour::here(p)); }
    | "begin" ":" identifier block_item_declaration_list end_r
        { $$.node = behaviour::block(VR_SEQUENTIAL_BLOCK, $3.node, $4.node, nullptr, behaviour::here(p)); }
    | "begin" ":" identifier statement_list end_r
        { $$.node = behaviour::block(VR_SEQUENTIAL_BLOCK, $3.node, nullptr, $4.node, behaviour::here(p)); }
    | "begin" ":" identifier end_r
        { $$.node = behaviour::block(VR_SEQUENTIAL_BLOCK, $3.node, nullptr, nullptr, behaviour::here(p)); }
    | "begin" statement_list end_r
        { $$.node = behaviour::block(VR_SEQUENTIAL_BLOCK, nullptr, nullptr, $2.node, behaviour::here(p)); }
    | "begin" end_r
        { $$.node = behaviour::block(VR_SEQUENTIAL_BLOCK, nullptr, nullptr, nullptr, behaviour::here(p)); }
    | "begin" error identifier block_item_declaration_list statement_list end_r
        { p.syntax_error(behaviour_msg::seq_block_name); yyerrok; vl_drop($3.node); vl_drop($4.node); vl_drop($5.node);
          $$ = vl_value{}; }
    | "begin" error identifier block_item_declaration_list end_r
        { p.syntax_error(behaviour_msg::seq_block_name); yyerrok; vl_drop($3.node); vl_drop($4.node); $$ = vl_value{}; }
    | "begin" error identifier statement_list end_r
        { p.syntax_error(behaviour_msg::seq_block_name); yyerrok; vl_drop($3.node); vl_drop($4.node); $$ = vl_value{}; }
    | "begin" error identifier end_r
        { p.syntax_error(behaviour_msg::seq_block_name); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    | "begin" error statement_list end_r
        { p.syntax_error(behaviour_msg::seq_block); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    ;

par_block
    : "fork" ":" identifier block_item_declaration_list statement_list join_r
        { $$.node = behaviour::block(VR_PARALLEL_BLOCK, $3.node, $4.node,
                                     $5.node, behaviour::here(p)); }
    | "fork" ":" identifier block_item_declaration_list join_r
        { $$.node = behaviour::block(VR_PARALLEL_BLOCK, $3.node, $4.node, nullptr, behaviour::here(p)); }
    | "fork" ":" identifier statement_list join_r
        { $$.node = behaviour::block(VR_PARALLEL_BLOCK, $3.node, nullptr, $4.node, behaviour::here(p)); }
    | "fork" ":" identifier join_r
        { $$.node = behaviour::block(VR_PARALLEL_BLOCK, $3.node, nullptr, nullptr, behaviour::here(p)); }
    | "fork" statement_list join_r
        { $$.node = behaviour::block(VR_PARALLEL_BLOCK, nullptr, nullptr, $2.node, behaviour::here(p)); }
    | "fork" join_r
        { $$.node = behaviour::block(VR_PARALLEL_BLOCK, nullptr, nullptr, nullptr, behaviour::here(p)); }
    | "fork" error identifier block_item_declaration_list statement_list join_r
        { p.syntax_error(behaviour_msg::par_block_name); yyerrok; vl_drop($3.node); vl_drop($4.node); vl_drop($5.node);
          $$ = vl_value{}; }
    | "fork" error identifier block_item_declaration_list join_r
        { p.syntax_error(behaviour_msg::par_block_name); yyerrok; vl_drop($3.node); vl_drop($4.node); $$ = vl_value{}; }
    | "fork" error identifier statement_list join_r
        { p.syntax_error(behaviour_msg::par_block_name); yyerrok; vl_drop($3.node); vl_drop($4.node); $$ = vl_value{}; }
    | "fork" error identifier join_r
        { p.syntax_error(behaviour_msg::par_block_name); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    | "fork" error statement_list join_r
        { p.syntax_error(behaviour_msg::par_block); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    ;

statement_list
    : statement_list statement
        { $$.node = behaviour::append<VIR_Statement>($1.list, $2.node); }
    | statement
        { $$.node = vl_new_list<VIR_Statement>($1.node); }
    ;

task_enable
    : reference semi_r31
        { $$.node = behaviour::task_enable($1.node, nullptr, behaviour::here(p)); }
    | reference "(" expression_list rparen_r17 semi_r31
        { $$.node = behaviour::task_enable($1.node, $3.node, behaviour::here(p)); }
    | reference error expression_list rparen_r17 semi_r31
        { p.syntax_error(behaviour_msg::task_enable); yyerrok; vl_drop($1.node); vl_drop($3.node); $$ = vl_value{}; }
    ;

system_task_enable
    : system_task_name semi_r32
        { $$.node = behaviour::system_task_enable($1.node, nullptr, behaviour::here(p)); }
    | system_task_name "(" task_argument_list rparen_r18 semi_r32
        { $$.node = behaviour::system_task_enable($1.node, $3.node, behaviour::here(p)); }
    ;

task_argument_list
    : task_argument_list "," task_argument
        { $$.node = behaviour::append<VIR_Expression>($1.list, $3.node); }
    | task_argument
        { $$.node = vl_new_list<VIR_Expression>($1.node); }
    ;

task_argument
    : expression
    | %empty  { $$ = vl_value{}; $$.node = behaviour::not_connected_argument(); }
    ;
