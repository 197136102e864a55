/* Nets, registers and variables; strengths and delays. */

time_declaration
    : "time" list_of_variable_identifiers semi_r8
        { $$.node = behaviour::variable_declarations($2.node, VR_TIME_VARIABLE, behaviour::here(p)); }
    | "time" error list_of_variable_identifiers semi_r8
        { p.syntax_error(behaviour_msg::time_declaration); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    ;

net_declaration
    : net_type signed_opt delay3_opt list_of_register_identifiers semi_r9
        { $$.node = behaviour::net_declarations($4.node, behaviour::decl_parts($1.code, false, $2.flag, nullptr, nullptr, $3.node), behaviour::here(p)); }
    | net_type vectored_opt signed_opt range delay3_opt list_of_register_identifiers semi_r9
        { $$.node = behaviour::net_declarations($6.node, behaviour::decl_parts($1.code, $2.flag, $3.flag, $4.msb, $4.lsb, $5.node), behaviour::here(p)); }
    | net_type signed_opt range delay3_opt list_of_register_identifiers semi_r9
        { $$.node = behaviour::net_declarations($5.node, behaviour::decl_parts($1.code, false, $2.flag, $3.msb, $3.lsb, $4.node), behaviour::here(p)); }
    | net_type drive_strength signed_opt delay3_opt list_of_net_decl_assignments semi_r9
        { $$.node = behaviour::driving_net_declarations($5.node, behaviour::decl_parts($1.code, false, $3.flag, nullptr, nullptr, $4.node, $2.node)); }
    | net_type signed_opt delay3_opt list_of_net_decl_assignments semi_r9
        { $$.node = behaviour::driving_net_declarations($4.node, behaviour::decl_parts($1.code, false, $2.flag, nullptr, nullptr, $3.node, nullptr)); }
    | net_type drive_strength vectored_opt signed_opt range delay3_opt list_of_net_decl_assignments semi_r9
        { $$.node = behaviour::driving_net_declarations($7.node, behaviour::decl_parts($1.code, $3.flag, $4.flag, $5.msb, $5.lsb, $6.node, $2.node)); }
    | net_type drive_strength signed_opt range delay3_opt list_of_net_decl_assignments semi_r9
        { $$.node = behaviour::driving_net_declarations($6.node, behaviour::decl_parts($1.code, false, $3.flag, $4.msb, $4.lsb, $5.node, $2.node)); }
    | net_type vectored_opt signed_opt range delay3_opt list_of_net_decl_assignments semi_r9
        { $$.node = behaviour::driving_net_declarations($6.node, behaviour::decl_parts($1.code, $2.flag, $3.flag, $4.msb, $4.lsb, $5.node, nullptr)); }
    | net_type signed_opt range delay3_opt list_of_net_decl_assignments semi_r9
        { $$.node = behaviour::driving_net_declarations($5.node, behaviour::decl_parts($1.code, false, $2.flag, $3.msb, $3.lsb, $4.node, nullptr)); }
    | "trireg" charge_strength signed_opt delay3_opt list_of_register_identifiers semi_r9
        { $$.node = behaviour::storage_net_declarations($5.node, behaviour::decl_parts(VR_TRIREG_NET, false, $3.flag, nullptr, nullptr, $4.node, nullptr, $2.node), behaviour::here(p)); }
    | "trireg" signed_opt delay3_opt list_of_register_identifiers semi_r9
        { $$.node = behaviour::storage_net_declarations($4.node, behaviour::decl_parts(VR_TRIREG_NET, false, $2.flag, nullptr, nullptr, $3.node, nullptr, nullptr), behaviour::here(p)); }
    | "trireg" charge_strength vectored_opt signed_opt range delay3_opt list_of_register_identifiers semi_r9
        { $$.node = behaviour::storage_net_declarations($7.node, behaviour::decl_parts(VR_TRIREG_NET, $3.flag, $4.flag, $5.msb, $5.lsb, $6.node, nullptr, $2.node), behaviour::here(p)); }
    | "trireg" vectored_opt signed_opt range delay3_opt list_of_register_identifiers semi_r9
        { $$.node = behaviour::storage_net_declarations($6.node, behaviour::decl_parts(VR_TRIREG_NET, $2.flag, $3.flag, $4.msb, $4.lsb, $5.node, nullptr, nullptr), behaviour::here(p)); }
    | "trireg" charge_strength signed_opt range delay3_opt list_of_register_identifiers semi_r9
        { $$.node = behaviour::storage_net_declarations($6.node, behaviour::decl_parts(VR_TRIREG_NET, false, $3.flag, $4.msb, $4.lsb, $5.node, nullptr, $2.node), behaviour::here(p)); }
    | "trireg" signed_opt range delay3_opt list_of_register_identifiers semi_r9
        { $$.node = behaviour::storage_net_declarations($5.node, behaviour::decl_parts(VR_TRIREG_NET, false, $2.flag, $3.msb, $3.lsb, $4.node, nullptr, nullptr), behaviour::here(p)); }
    | "trireg" drive_strength signed_opt delay3_opt list_of_net_decl_assignments semi_r9
        { $$.node = behaviour::driving_net_declarations($5.node, behaviour::decl_parts(VR_TRIREG_NET, false, $3.flag, nullptr, nullptr, $4.node, $2.node)); }
    | "trireg" signed_opt delay3_opt list_of_net_decl_assignments semi_r9
        { $$.node = behaviour::driving_net_declarations($4.node, behaviour::decl_parts(VR_TRIREG_NET, false, $2.flag, nullptr, nullptr, $3.node, nullptr)); }
    | "trireg" drive_strength vectored_opt signed_opt range delay3_opt list_of_net_decl_assignments semi_r9
        { $$.node = behaviour::driving_net_declarations($7.node, behaviour::decl_parts(VR_TRIREG_NET, $3.flag, $4.flag, $5.msb, $5.lsb, $6.node, $2.node)); }
    | "trireg" drive_strength signed_opt range delay3_opt list_of_net_decl_assignments semi_r9
        { $$.node = behaviour::driving_net_declarations($6.node, behaviour::decl_parts(VR_TRIREG_NET, false, $3.flag, $4.msb, $4.lsb, $5.node, $2.node)); }
    | "trireg" vectored_opt signed_opt range delay3_opt list_of_net_decl_assignments semi_r9
        { $$.node = behaviour::driving_net_declarations($6.node, behaviour::decl_parts(VR_TRIREG_NET, $2.flag, $3.flag, $4.msb, $4.lsb, $5.node, nullptr)); }
    | "trireg" signed_opt range delay3_opt list_of_net_decl_assignments semi_r9
        { $$.node = behaviour::driving_net_declarations($5.node, behaviour::decl_parts(VR_TRIREG_NET, false, $2.flag, $3.msb, $3.lsb, $4.node, nullptr)); }
    | net_type error list_of_variable_identifiers semi_r9
        { p.syntax_error(behaviour_msg::net_declaration); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    | net_type error list_of_net_decl_assignments semi_r9
        { p.syntax_error(behaviour_msg::net_declaration); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    | "trireg" error list_of_variable_identifiers semi_r9
        { p.syntax_error(behaviour_msg::net_declaration); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    | "trireg" error list_of_net_decl_assignments semi_r9
        { p.syntax_error(behaviour_msg::net_declaration); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    ;

list_of_net_decl_assignments
    : list_of_net_decl_assignments "," net_decl_assignment
        { $$.node = behaviour::append<VIR_Declaration>($1.list, $3.node); }
    | net_decl_assignment
        { $$.node = vl_new_list<VIR_Declaration>($1.node); }
    | list_of_net_decl_assignments error net_decl_assignment
        { p.syntax_error(behaviour_msg::net_decl_assignments); yyerrok; vl_drop($3.node); }
    ;

net_decl_assignment
    : identifier eq_r3 expression
        { $$.node = behaviour::net_decl_assignment($1.node, $3.node, behaviour::here(p)); }
    ;

vectored_opt
    : "vectored"  { $$ = vl_value{}; $$.flag = true; }
    | "scalared"  { $$ = vl_value{}; $$.flag = false; }
    ;

drive_strength
    : "(" strength0 "," strength1 ")"    { $$.node = behaviour::drive_strength(VR_StrengthType($2.code), VR_StrengthType($4.code), behaviour::here(p)); }
    | "(" strength1 "," strength0 ")"    { $$.node = behaviour::drive_strength(VR_StrengthType($2.code), VR_StrengthType($4.code), behaviour::here(p)); }
    | "(" strength0 "," "highz1" ")"     { $$.node = behaviour::drive_strength(VR_StrengthType($2.code), VR_HIGHZ1_STRENGTH, behaviour::here(p)); }
    | "(" strength1 "," "highz0" ")"     { $$.node = behaviour::drive_strength(VR_StrengthType($2.code), VR_HIGHZ0_STRENGTH, behaviour::here(p)); }
    | "(" "highz1" "," strength0 ")"     { $$.node = behaviour::drive_strength(VR_HIGHZ1_STRENGTH, VR_StrengthType($4.code), behaviour::here(p)); }
    | "(" "highz0" "," strength1 ")"     { $$.node = behaviour::drive_strength(VR_HIGHZ0_STRENGTH, VR_StrengthType($4.code), behaviour::here(p)); }
    | "(" strength0 error strength1 ")"  { p.syntax_error(behaviour_msg::drive_strength); yyerrok; $$ = vl_value{}; }
    | "(" strength1 error strength0 ")"  { p.syntax_error(behaviour_msg::drive_strength); yyerrok; $$ = vl_value{}; }
    | "(" strength0 error "highz1" ")"   { p.syntax_error(behaviour_msg::drive_strength); yyerrok; $$ = vl_value{}; }
    | "(" strength1 error "highz0" ")"   { p.syntax_error(behaviour_msg::drive_strength); yyerrok; $$ = vl_value{}; }
    | "(" "highz1" error strength0 ")"   { p.syntax_error(behaviour_msg::drive_strength); yyerrok; $$ = vl_value{}; }
    | "(" "highz0" error strength1 ")"   { p.syntax_error(behaviour_msg::drive_strength); yyerrok; $$ = vl_value{}; }
    ;

strength0
    : "supply0"  { $$ = vl_value{}; $$.code = VR_SUPPLY0_STRENGTH; }
    | "strong0"  { $$ = vl_value{}; $$.code = VR_STRONG0_STRENGTH; }
    | "pull0"    { $$ = vl_value{}; $$.code = VR_PULL0_STRENGTH; }
    | "weak0"    { $$ = vl_value{}; $$.code = VR_WEEK0_STRENGTH; }
    | error      { p.syntax_error(behaviour_msg::zero_strength); yyclearin; $$ = vl_value{}; }
    ;

strength1
    : "supply1"  { $$ = vl_value{}; $$.code = VR_SUPPLY1_STRENGTH; }
    | "strong1"  { $$ = vl_value{}; $$.code = VR_STRONG1_STRENGTH; }
    | "pull1"    { $$ = vl_value{}; $$.code = VR_PULL1_STRENGTH; }
    | "weak1"    { $$ = vl_value{}; $$.code = VR_WEEK1_STRENGTH; }
    ;

delay_control
    : "#" delay_value
        { $$.node = behaviour::delay_control($2.node, behaviour::unit_in_force(p), behaviour::here(p)); }
    | "#" "(" delay_value rparen_r2
        { $$.node = behaviour::delay_control($3.node, behaviour::unit_in_force(p), behaviour::here(p)); }
    | "#" error delay_value rparen_r2
        { p.syntax_error(behaviour_msg::delay); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    ;

delay2
    : delay_control
        { $$.node = behaviour::widen_to_delay2($1.node, behaviour::unit_in_force(p), behaviour::here(p)); }
    | "#" "(" delay_value "," delay_value rparen_r3
        { $$.node = behaviour::delay2($3.node, $5.node, behaviour::unit_in_force(p), behaviour::here(p)); }
    | "#" error delay_value "," delay_value rparen_r3
        { p.syntax_error(behaviour_msg::delay); yyerrok; vl_drop($3.node); vl_drop($5.node); $$ = vl_value{}; }
    ;

delay3
    : delay2
        { $$.node = behaviour::widen_to_delay3($1.node, behaviour::unit_in_force(p), behaviour::here(p)); }
    | "#" "(" delay_value "," delay_value "," delay_value rparen_r4
        { $$.node = behaviour::delay3($3.node, $5.node, $7.node, behaviour::unit_in_force(p), behaviour::here(p)); }
    | "#" error delay_value "," delay_value "," delay_value rparen_r4
        { p.syntax_error(behaviour_msg::delay); yyerrok; vl_drop($3.node); vl_drop($5.node); vl_drop($7.node); $$ = vl_value{}; }
    ;

delay3_opt
    : delay3
    | %empty  { $$ = vl_value{}; }
    ;

delay_value
    : mintypmax_expression
        { $$.node = behaviour::delay_value($1.node, p.last_construct_tag); p.last_construct_tag = 4; }
    ;

charge_strength
    : lparen_r2 "small" rparen_r5   { $$.node = behaviour::charge_strength(VR_SMALL_CHARGE, behaviour::here(p)); }
    | lparen_r2 "medium" rparen_r5  { $$.node = behaviour::charge_strength(VR_MEDIUM_CHARGE, behaviour::here(p)); }
    | lparen_r2 "large" rparen_r5   { $$.node = behaviour::charge_strength(VR_LARGE_CHARGE, behaviour::here(p)); }
    | error                         { p.syntax_error(behaviour_msg::charge_strength); yyclearin; $$ = vl_value{}; }
    ;

reg_declaration
    : "reg" signed_opt range_opt list_of_variable_identifiers semi_r12
        { $$.node = behaviour::register_declarations($4.node, behaviour::decl_parts(VR_NONE_NET, false, $2.flag, $3.msb, $3.lsb, nullptr), behaviour::here(p)); }
    | "reg" error list_of_variable_identifiers semi_r12
        { p.syntax_error(behaviour_msg::reg_declaration); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    ;

integer_declaration
    : "integer" list_of_variable_identifiers semi_r13
        { $$.node = behaviour::variable_declarations($2.node, VR_INTEGER_VARIABLE, behaviour::here(p)); }
    | "integer" error list_of_variable_identifiers semi_r13
        { p.syntax_error(behaviour_msg::integer_declaration); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    ;

list_of_register_identifiers
    : list_of_register_identifiers "," register_identifier
        { $$.node = behaviour::append<VIR_RegisterIdentifier>($1.list, $3.node); }
    | register_identifier
        { $$.node = vl_new_list<VIR_RegisterIdentifier>($1.node); }
    | list_of_register_identifiers error register_identifier
        { p.syntax_error(behaviour_msg::identifier_list); yyerrok; vl_drop($3.node); }
    ;

register_identifier
    : identifier
        { $$.node = behaviour::register_identifier($1.node, nullptr, nullptr, behaviour::here(p)); }
    | identifier dimension_list
        { $$.node = behaviour::register_identifier($1.node, nullptr, $2.node, behaviour::here(p)); }
    ;

list_of_variable_identifiers
    : list_of_variable_identifiers "," variable_identifier
        { $$.node = behaviour::append<VIR_RegisterIdentifier>($1.list, $3.node); }
    | variable_identifier
        { $$.node = vl_new_list<VIR_RegisterIdentifier>($1.node); }
    | list_of_variable_identifiers error variable_identifier
        { p.syntax_error(behaviour_msg::identifier_list); yyerrok; vl_drop($3.node); }
    ;

variable_identifier
    : identifier
        { $$.node = behaviour::register_identifier($1.node, nullptr, nullptr, behaviour::here(p)); }
    | identifier "=" expression
        { $$.node = behaviour::register_identifier($1.node, $3.node, nullptr, behaviour::here(p)); }
    | identifier dimension_list
        { $$.node = behaviour::register_identifier($1.node, nullptr, $2.node, behaviour::here(p)); }
    ;

real_declaration
    : "real" list_of_variable_identifiers semi_r14
        { $$.node = behaviour::variable_declarations($2.node, VR_REAL_VARIABLE, behaviour::here(p)); }
    | "real" error list_of_variable_identifiers semi_r14
        { p.syntax_error(behaviour_msg::real_declaration); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    ;

event_declaration
    : "event" list_of_register_identifiers semi_r15
        { $$.node = behaviour::variable_declarations($2.node, VR_EVENT_VARIABLE, behaviour::here(p)); }
    | "event" error list_of_identifiers semi_r15
        { p.syntax_error(behaviour_msg::event_declaration); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    ;

genvar_declaration
    : "genvar" list_of_identifiers semi_r36
        { $$.node = behaviour::genvar_declarations($2.node, behaviour::here(p)); }
    | "genvar" error list_of_identifiers semi_r36
        { p.syntax_error(behaviour_msg::genvar_declaration); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    ;

realtime_declaration
    : "realtime" list_of_variable_identifiers semi_r16
        { $$.node = behaviour::variable_declarations($2.node, VR_REALTIME_VARIABLE, behaviour::here(p)); }
    | "realtime" error list_of_identifiers semi_r16
        { p.syntax_error(behaviour_msg::realtime_declaration); yyerrok; vl_drop($3.node); $$ = vl_value{}; }
    ;

net_type_opt
    : net_type
    | %empty  { $$ = vl_value{}; $$.code = VR_NONE_NET; }
    ;

net_type
    : "wire"     { $$ = vl_value{}; $$.code = VR_WIRE_NET; }
    | "tri"      { $$ = vl_value{}; $$.code = VR_TRI_NET; }
    | "tri1"     { $$ = vl_value{}; $$.code = VR_TRI1_NET; }
    | "tri0"     { $$ = vl_value{}; $$.code = VR_TRI0_NET; }
    | "wor"      { $$ = vl_value{}; $$.code = VR_WOR_NET; }
    | "wand"     { $$ = vl_value{}; $$.code = VR_WAND_NET; }
    | "trior"    { $$ = vl_value{}; $$.code = VR_TRIOR_NET; }
    | "triand"   { $$ = vl_value{}; $$.code = VR_TRIAND_NET; }
    | "supply1"  { $$ = vl_value{}; $$.code = VR_SUPPLY1_NET; }
    | "supply0"  { $$ = vl_value{}; $$.code = VR_SUPPLY0_NET; }
    | error      { p.syntax_error(behaviour_msg::net_type); yyclearin; $$ = vl_value{}; }
    ;
