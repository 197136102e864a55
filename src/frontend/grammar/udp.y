/* User-defined primitives and their instances. */

/* A primitive: its header (port names, or declarations in the header), the port declarations
   and the table. The node is made at 'endprimitive' and carries the line of 'primitive'. */
udp_declaration
    : primitive_keyword identifier lparen_r7 udp_port_list rparen_r10 semi_r19 udp_port_declaration_list udp_body endprimitive_r
        { $$.node = structure::udp_declaration(static_cast<int>($1.code), $2.node, $4.list, $7.list, $8.node, ST_POS); }
    | primitive_keyword identifier lparen_r7 udp_declaration_port_list rparen_r10 semi_r19 udp_body endprimitive_r
        { $$.node = structure::udp_declaration(static_cast<int>($1.code), $2.node, $4.list, nullptr, $7.node, ST_POS); }
    | primitive_keyword error identifier lparen_r7 udp_port_list rparen_r10 semi_r19 udp_port_declaration_list udp_body endprimitive_r
        { p.syntax_error(structure_msg::udp_declaration); yyerrok; vl_drop($3.node); vl_drop($5.list); vl_drop($8.list); vl_drop($9.node); $$ = vl_value{}; }
    ;

primitive_keyword
    : "primitive"
        { $$.code = p.line(); p.last_construct_tag = VL_TAG_NEUTRAL; }
    ;

udp_port_list
    : list_of_identifiers
        { $$.list = structure::udp_port_list($1.list); }
    ;

list_of_identifiers
    : list_of_identifiers "," identifier
        { $$.list = structure::append<VIR_Identifier>($1.list, $3.node); }
    | identifier
        { $$.list = vl_new_list<VIR_Identifier>($1.node); }
    | list_of_identifiers error identifier
        { p.syntax_error(structure_msg::identifier_list); yyerrok; vl_drop($3.node); }
    ;

/* A compiler directive among the declarations leaves nothing in the list. */
udp_port_declaration_list
    : udp_port_declaration_list udp_port_declaration
        {
            /* A directive's value is empty; a declaration is kept even when error recovery
               has left the tag of an earlier directive standing. */
            $$.list = structure::splice($1.list, $2.list);
            p.last_construct_tag = VL_TAG_NEUTRAL;
        }
    | udp_port_declaration
        {
            if (p.last_construct_tag == VL_TAG_NOT_A_NODE) p.last_construct_tag = VL_TAG_NEUTRAL;
            $$.list = structure::splice(new structure::DeclList(), $1.list);
        }
    ;

udp_port_declaration
    : output_declaration
        { $$.list = structure::udp_outputs_without_value(p, $1.list); }
    | input_declaration
    | reg_declaration
    | compiler_directive
        { $$.node = nullptr; p.last_construct_tag = VL_TAG_NOT_A_NODE; }
    ;

/* Declarations in the header: the output first, then the inputs. */
udp_declaration_port_list
    : ansi_output_declaration "," udp_input_declaration_list
        { $$.list = structure::splice(structure::udp_outputs_without_value(p, vl_new_list<VIR_Declaration>($1.node)), $3.list); }
    ;

udp_input_declaration_list
    : udp_input_declaration_list "," ansi_input_declaration
        { $$.list = structure::append<VIR_Declaration>($1.list, $3.node); }
    | ansi_input_declaration
        { $$.list = vl_new_list<VIR_Declaration>($1.node); }
    ;

udp_body
    : combinational_body
    | sequential_body
    ;

combinational_body
    : "table" combinational_entry_list "endtable"
        { $$.node = structure::combinational_body($2.list, ST_POS); }
    | error combinational_entry_list "endtable"
        { p.syntax_error(structure_msg::combinational_body); yyerrok; vl_drop($2.list); }
    ;

combinational_entry_list
    : combinational_entry_list combinational_entry
        { $$.list = structure::append<VIR_CombinationalEntry>($1.list, $2.node); }
    | combinational_entry
        { $$.list = vl_new_list<VIR_CombinationalEntry>($1.node); }
    ;

combinational_entry
    : level_input_list ":" output_symbol semi_r20
        { $$.node = structure::combinational_entry($1.list, ST_OUTPUT($3), ST_POS); }
    ;

sequential_body
    : udp_initial_statement "table" sequential_entry_list "endtable"
        { $$.node = structure::sequential_body(static_cast<VR_InitialValue>($1.code), $3.list, ST_POS); }
    | "table" sequential_entry_list "endtable"
        { $$.node = structure::sequential_body(VR_NO_INITVALUE, $2.list, ST_POS); }
    | error
        { p.syntax_error(structure_msg::sequential_body); yyclearin; }
    ;

sequential_entry_list
    : sequential_entry_list sequential_entry
        { $$.list = structure::append<VIR_SequentialEntry>($1.list, $2.node); }
    | sequential_entry
        { $$.list = vl_new_list<VIR_SequentialEntry>($1.node); }
    ;

/* The register named is not compared with the output port. */
udp_initial_statement
    : initial_r identifier eq_r4 init_val semi_r21
        { vl_drop($2.node); $$ = vl_value{}; $$.code = $4.code; }
    ;

init_val
    : BINARY_NUMBER
        { $$.code = structure::binary_literal_is_nonzero(p.lex().number_text().c_str()) ? VR_ONE_INITVALUE : VR_ZERO_INITVALUE; }
    | "0"  { $$.code = VR_ZERO_INITVALUE; }
    | "1"  { $$.code = VR_ONE_INITVALUE; }
    ;

sequential_entry
    : level_input_list ":" level_symbol ":" next_state semi_r22
        { $$.node = structure::level_entry($1.list, ST_LEVEL($3), ST_OUTPUT($5), ST_POS); }
    | edge_input_list ":" level_symbol ":" next_state semi_r22
        { $$.node = structure::edge_entry($1.node, ST_LEVEL($3), ST_OUTPUT($5), ST_POS); }
    | level_input_list error level_symbol ":" next_state semi_r22
        { p.syntax_error(structure_msg::sequential_entry); yyerrok; vl_drop($1.list); $$ = vl_value{}; }
    | edge_input_list error level_symbol ":" next_state semi_r22
        { p.syntax_error(structure_msg::sequential_entry); yyerrok; vl_drop($1.node); $$ = vl_value{}; }
    ;

level_input_list
    : level_input_list level_symbol
        { $$.list = structure::add_level_symbol($1.list, ST_LEVEL($2), ST_POS); }
    | level_symbol
        { $$ = vl_value{}; $$.list = structure::add_level_symbol(nullptr, ST_LEVEL($1), ST_POS); }
    ;

level_symbol
    : "?"  { $$.code = VR_UNKNOWN_LEVEL; }
    | "0"  { $$.code = VR_ZERO_LEVEL; }
    | "1"  { $$.code = VR_ONE_LEVEL; }
    | "b"  { $$.code = VR_B_LEVEL; }
    | "x"  { $$.code = VR_X_LEVEL; }
    ;

/* The inputs of a row with an edge: the levels before it, the edge, the levels after it. */
edge_input_list
    : level_input_list edge_indicator level_input_list
        { $$.node = structure::edge_input($1.list, ST_EDGE($2), $3.list, ST_POS); }
    | edge_indicator level_input_list
        { $$ = vl_value{}; $$.node = structure::edge_input(nullptr, ST_EDGE($1), $2.list, ST_POS); }
    | level_input_list edge_indicator
        { $$.node = structure::edge_input($1.list, ST_EDGE($2), nullptr, ST_POS); }
    | edge_indicator
        { $$ = vl_value{}; $$.node = structure::edge_input(nullptr, ST_EDGE($1), nullptr, ST_POS); }
    | error
        { p.syntax_error(structure_msg::edge_input); yyclearin; }
    ;

/* Three words: the two levels of a pair (none for an edge letter) and the edge. */
edge_indicator
    : "(" level_symbol level_symbol rparen_r11
        { ST_SET_EDGE($$, $2.code, $3.code, structure::edge_of_levels(ST_LEVEL($2), ST_LEVEL($3))); }
    | "(" time_literal rparen_r11
        { tag_Edge_Indicator_struct e = structure::edge_of_number($2.node); ST_SET_EDGE($$, e.level1, e.level2, e.edge); }
    | "r"  { ST_SET_EDGE($$, VR_NONE_LEVEL, VR_NONE_LEVEL, VR_RISE_EDGE); }
    | "f"  { ST_SET_EDGE($$, VR_NONE_LEVEL, VR_NONE_LEVEL, VR_FALL_EDGE); }
    | "p"  { ST_SET_EDGE($$, VR_NONE_LEVEL, VR_NONE_LEVEL, VR_P_EDGE); }
    | "n"  { ST_SET_EDGE($$, VR_NONE_LEVEL, VR_NONE_LEVEL, VR_N_EDGE); }
    | "*"  { ST_SET_EDGE($$, VR_NONE_LEVEL, VR_NONE_LEVEL, VR_STAR_EDGE); }
    | error level_symbol level_symbol rparen_r11
        { p.syntax_error(structure_msg::edge_indicator); yyerrok; $$ = vl_value{}; }
    | error time_literal rparen_r11
        { p.syntax_error(structure_msg::edge_indicator); yyerrok; vl_drop($2.node); $$ = vl_value{}; }
    ;

next_state
    : output_symbol
    | "-"
        { $$.code = VR_NONE_OUTPUT; }
    | error
        { p.syntax_error(structure_msg::next_state); yyclearin; }
    ;

output_symbol
    : "0"  { $$.code = VR_ZERO_OUTPUT; }
    | "1"  { $$.code = VR_ONE_OUTPUT; }
    | "x"  { $$.code = VR_X_OUTPUT; }
    ;

/* A primitive instance statement: one written with a strength or a plain '#' delay, or with
   instances without a name. The instances share the primitive's name, strength and delay. */
udp_instantiation
    : identifier drive_strength delay2 udp_instance_list semi_r23
        { $$.list = structure::udp_statement($4.list, $1.node, $2.node, $3.node); }
    | identifier delay2 udp_instance_list semi_r23
        { $$.list = structure::udp_statement($3.list, $1.node, nullptr, $2.node); }
    | identifier drive_strength udp_instance_list semi_r23
        { $$.list = structure::udp_statement($3.list, $1.node, $2.node, nullptr); }
    | identifier udp_instance_list semi_r23
        { $$.list = structure::udp_statement($2.list, $1.node, nullptr, nullptr); }
    | identifier parameter_value_assignment unnamed_udp_instance_list semi_r23
        { $$.list = structure::udp_statement($3.list, $1.node, nullptr, structure::delay_of_values(p, $2.list)); }
    ;

/* Instances without a name after a parenthesised delay (inv_u #(3) (y, a)): the delay reads as
   a parameter value assignment, whose values become the delay. A named instance after it is a
   module instance, which elaboration binds to the primitive. */
unnamed_udp_instance_list
    : unnamed_udp_instance_list "," unnamed_udp_instance
        { $$.list = structure::append<VIR_Instantiation>($1.list, $3.node); }
    | unnamed_udp_instance
        { $$.list = vl_new_list<VIR_Instantiation>($1.node); }
    ;

unnamed_udp_instance
    : "(" expression "," expression_list rparen_r12
        { $$.node = structure::udp_instance(ST_HEAD_NONE, $2.node, $4.list, ST_POS); }
    ;

udp_instance_list
    : udp_instance_list "," udp_instance
        { $$.list = structure::append<VIR_Instantiation>($1.list, $3.node); }
    | udp_instance
        { $$.list = vl_new_list<VIR_Instantiation>($1.node); }
    | udp_instance_list error udp_instance
        { p.syntax_error(structure_msg::udp_instance_list); yyerrok; vl_drop($3.node); }
    ;

udp_instance
    : identifier range "(" expression "," expression_list rparen_r12
        { $$.node = structure::udp_instance(ST_HEAD($1, $2), $4.node, $6.list, ST_POS); }
    | identifier "(" expression "," expression_list rparen_r12
        { $$.node = structure::udp_instance(ST_HEAD_NAMED($1), $3.node, $5.list, ST_POS); }
    | "(" expression "," expression_list rparen_r12
        { $$.node = structure::udp_instance(ST_HEAD_NONE, $2.node, $4.list, ST_POS); }
    | range "(" expression "," expression_list rparen_r12
        { $$ = vl_value{}; $$.node = structure::udp_instance(ST_HEAD_UNNAMED($1), $3.node, $5.list, ST_POS); }
    | identifier range "(" expression error expression_list rparen_r12
        { p.syntax_error(structure_msg::udp_instance); yyerrok; vl_drop($1.node); ST_DROP_RANGE($2); vl_drop($4.node); vl_drop($6.list); $$ = vl_value{}; }
    | identifier "(" expression error expression_list rparen_r12
        { p.syntax_error(structure_msg::udp_instance); yyerrok; vl_drop($1.node); vl_drop($3.node); vl_drop($5.list); $$ = vl_value{}; }
    | "(" expression error expression_list rparen_r12
        { p.syntax_error(structure_msg::udp_instance); yyerrok; vl_drop($2.node); vl_drop($4.list); }
    | range "(" expression error expression_list rparen_r12
        { p.syntax_error(structure_msg::udp_instance); yyerrok; ST_DROP_RANGE($1); vl_drop($3.node); vl_drop($5.list); $$ = vl_value{}; }
    ;
