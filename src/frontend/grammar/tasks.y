/* Tasks and functions. */

function_declaration
    : "function" automatic_opt signed_opt function_range_or_type_opt identifier semi_r10
      function_item_declaration_list statement endfunction_r
        { $$.node = behaviour::function_declaration($2.flag, $3.flag, behaviour::ReturnSpec{$4.msb, $4.lsb, VR_ReturnType($4.code)}, $5.node,
                                                    $7.node, $8.node, behaviour::here(p)); }
    | "function" automatic_opt signed_opt function_range_or_type_opt identifier "(" function_port_list ")" semi_r10
      function_block_item_list statement endfunction_r
        { $$.node = behaviour::function_declaration($2.flag, $3.flag, behaviour::ReturnSpec{$4.msb, $4.lsb, VR_ReturnType($4.code)}, $5.node,
                                                    behaviour::splice($7.node, $10.node),
                                                    $11.node, behaviour::here(p)); }
    | error identifier semi_r10 function_item_declaration_list statement endfunction_r
        { p.syntax_error(behaviour_msg::function_declaration); yyerrok;
          vl_drop($2.node); vl_drop($4.node); vl_drop($5.node); $$ = vl_value{}; }
    ;

/* A plain name after a port declaration is one more port of it (input [7:0] a, b). */
function_port_list
    : function_port_list "," ansi_input_reg_declaration
        { $$.node = behaviour::append<VIR_Declaration>($1.list, $3.node); }
    | function_port_list "," identifier
        { $$.list = frame::ansi_port_follows(p, $1.list, $3.node); }
    | ansi_input_reg_declaration
        { $$.node = vl_new_list<VIR_Declaration>($1.node); }
    ;

automatic_opt
    : "automatic"  { $$ = vl_value{}; $$.flag = true; }
    | %empty       { $$ = vl_value{}; $$.flag = false; }
    ;

function_range_or_type
    : range       { $$ = vl_value{}; $$.msb = $1.msb; $$.lsb = $1.lsb; $$.code = VR_RANGE_RET; }
    | "integer"   { $$ = vl_value{}; $$.msb = nullptr; $$.lsb = nullptr; $$.code = VR_INTEGER_RET; }
    | "real"      { $$ = vl_value{}; $$.msb = nullptr; $$.lsb = nullptr; $$.code = VR_REAL_RET; }
    | "realtime"  { $$ = vl_value{}; $$.msb = nullptr; $$.lsb = nullptr; $$.code = VR_REALTIME_RET; }
    | "time"      { $$ = vl_value{}; $$.msb = nullptr; $$.lsb = nullptr; $$.code = VR_TIME_RET; }
    ;

function_range_or_type_opt
    : function_range_or_type
    | %empty  { $$ = vl_value{}; $$.msb = nullptr; $$.lsb = nullptr; $$.code = VR_VOID_RET; }
    ;

parameter_type
    : "integer"   { $$ = vl_value{}; $$.code = VR_INTEGER_VARIABLE; }
    | "real"      { $$ = vl_value{}; $$.code = VR_REAL_VARIABLE; }
    | "realtime"  { $$ = vl_value{}; $$.code = VR_REALTIME_VARIABLE; }
    | "time"      { $$ = vl_value{}; $$.code = VR_TIME_VARIABLE; }
    | error       { p.syntax_error(behaviour_msg::type_specification); yyclearin; $$ = vl_value{}; }
    ;

port_variable_type
    : "integer"  { $$ = vl_value{}; $$.code = VR_INTEGER_VARIABLE; }
    | "time"     { $$ = vl_value{}; $$.code = VR_TIME_VARIABLE; }
    ;

reg_opt
    : "reg"   { $$ = vl_value{}; $$.code = VR_REG_VARIABLE; }
    | %empty  { $$ = vl_value{}; $$.code = VR_NONE_VARIABLE; }
    ;

function_item_declaration_list
    : function_item_declaration_list function_item_declaration
        { $$.node = behaviour::splice($1.node, $2.node); }
    | %empty
        { $$ = vl_value{}; $$.node = new behaviour::DeclList(); }
    ;

function_item_declaration
    : block_item_declaration
    | input_reg_declaration
    | error  { p.syntax_error(behaviour_msg::function_item); BEHAVIOUR_RECOVER_AND_DROP(); $$ = vl_value{}; }
    ;

task_declaration
    : "task" automatic_opt identifier semi_r11 task_item_declaration_list statement endtask_r
        { $$.node = behaviour::task_declaration($2.flag, $3.node, $5.node,
                                                $6.node, behaviour::here(p)); }
    | "task" automatic_opt identifier "(" task_port_list ")" semi_r11 function_block_item_list statement endtask_r
        { $$.node = behaviour::task_declaration($2.flag, $3.node,
                                                behaviour::splice($5.node, $8.node),
                                                $9.node, behaviour::here(p)); }
    | "task" error identifier semi_r11 task_item_declaration_list statement endtask_r
        { p.syntax_error(behaviour_msg::task_declaration); yyerrok;
          vl_drop($3.node); vl_drop($5.node); vl_drop($6.node); $$ = vl_value{}; }
    ;

task_item_declaration_list
    : task_item_declaration_list task_item_declaration
        { $$.node = behaviour::splice($1.node, $2.node); }
    | %empty
        { $$ = vl_value{}; $$.node = new behaviour::DeclList(); }
    ;

task_item_declaration
    : block_item_declaration
    | output_reg_declaration
    | input_reg_declaration
    | inout_reg_declaration
    | error  { p.syntax_error(behaviour_msg::task_item); BEHAVIOUR_RECOVER_AND_DROP(); $$ = vl_value{}; }
    ;

task_port_list
    : task_port_list "," task_port_item
        { $$.node = behaviour::append<VIR_Declaration>($1.list, $3.node); }
    | task_port_list "," identifier
        { $$.list = frame::ansi_port_follows(p, $1.list, $3.node); }
    | task_port_item
        { $$.node = vl_new_list<VIR_Declaration>($1.node); }
    ;

task_port_item
    : ansi_input_reg_declaration
    | ansi_output_reg_declaration
    | ansi_inout_reg_declaration
    ;

block_item_declaration
    : parameter_declaration
    | local_parameter_declaration
    | reg_declaration
    | integer_declaration
    | real_declaration
    | time_declaration
    | realtime_declaration
    | event_declaration
    ;

block_item_declaration_list
    : block_item_declaration_list block_item_declaration
        { $$.node = behaviour::splice($1.node, $2.node); }
    | block_item_declaration
        { $$.node = behaviour::splice(new behaviour::DeclList(), $1.node); }
    ;

function_block_item_list
    : function_block_item_list function_block_item
        { $$.node = behaviour::splice($1.node, $2.node); }
    | %empty
        { $$ = vl_value{}; $$.node = new behaviour::DeclList(); }
    ;

function_block_item
    : block_item_declaration
    | error  { p.syntax_error(behaviour_msg::function_block_item); BEHAVIOUR_RECOVER_AND_DROP(); $$ = vl_value{}; }
    ;
