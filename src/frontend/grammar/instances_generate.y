/* Module instances and generate constructs. */

/* A module instantiation statement: one instance node per instance, all naming the module
   through one shared identifier. */
module_instantiation
    : identifier parameter_value_assignment module_instance_list semi_r18
        { $$.list = structure::module_instantiation($1.node, $2.list, nullptr, ST_RECS($3), p.default_nettype, ST_POS); }
    | identifier named_parameter_value_assignment module_instance_list semi_r18
        { $$.list = structure::module_instantiation($1.node, nullptr, $2.list, ST_RECS($3), p.default_nettype, ST_POS); }
    | identifier module_instance_list semi_r18
        { $$.list = structure::module_instantiation($1.node, nullptr, nullptr, ST_RECS($2), p.default_nettype, ST_POS); }
    ;

parameter_value_assignment
    : "#" "(" expression_list ")"
        { $$.list = $3.list; }
    | "#" "(" expression ")"
        { $$.list = vl_new_list<VIR_Expression>($3.node); }
    | error
        { p.syntax_error(structure_msg::parameter_value); yyclearin; }
    ;

named_parameter_value_assignment
    : "#" "(" named_port_connection_list ")"
        { $$.list = $3.list; }
    ;

/* The instances of a statement stay records until the statement makes their nodes. */
module_instance_list
    : module_instance_list "," module_instance
        { $$.rec = structure::add_module_instance(ST_RECS($1), ST_REC($3)); }
    | module_instance
        { $$ = vl_value{}; $$.rec = structure::add_module_instance(nullptr, ST_REC($1)); }
    | module_instance_list error module_instance
        { p.syntax_error(structure_msg::module_instance_list); yyerrok; structure::drop_module_instance(ST_REC($3)); }
    ;

/* One instance record: ordered connections, named connections, label, msb, lsb. */
module_instance
    : identifier range "(" list_of_port_connections ")"
        { ST_SET_REC($$, $4.node, $4.node1, $1.node, $2.msb, $2.lsb); }
    | identifier "(" list_of_port_connections ")"
        { ST_SET_REC($$, $3.node, $3.node1, $1.node, nullptr, nullptr); }
    | identifier range "(" ")"
        { ST_SET_REC($$, nullptr, nullptr, $1.node, $2.msb, $2.lsb); }
    | identifier "(" ")"
        { ST_SET_REC($$, nullptr, nullptr, $1.node, nullptr, nullptr); }
    | identifier range error list_of_port_connections ")"
        { p.syntax_error(structure_msg::module_instance); yyerrok; ST_DROP_CONNECTIONS($4); ST_DROP_RANGE($2); vl_drop($1.node); $$ = vl_value{}; }
    | identifier error list_of_port_connections ")"
        { p.syntax_error(structure_msg::module_instance); yyerrok; ST_DROP_CONNECTIONS($3); vl_drop($1.node); $$ = vl_value{}; }
    | identifier range error ")"
        { p.syntax_error(structure_msg::module_instance); yyerrok; ST_DROP_RANGE($2); vl_drop($1.node); $$ = vl_value{}; }
    | identifier error ")"
        { p.syntax_error(structure_msg::module_instance); yyerrok; vl_drop($1.node); $$ = vl_value{}; }
    ;

/* Two words: the ordered connections, the named connections; one of them is set. */
list_of_port_connections
    : ordered_port_connection_list
        { $$ = vl_value{}; $$.node = $1.list; }
    | named_port_connection_list
        { $$ = vl_value{}; $$.node1 = $1.list; }
    ;

ordered_port_connection_list
    : ordered_port_connection_list "," ordered_port_connection
        { $$.list = structure::append<VIR_Expression>($1.list, $3.node); }
    | ordered_port_connection
        { $$ = vl_value{}; $$.list = vl_new_list<VIR_Expression>($1.node); }
    ;

/* An expression missing right at a connection, before a comma or the closing parenthesis, is
   an empty connection (the engine has reported the syntax error on standard error); anything
   else is an error. A ')' can miss an expression only after a comma: `m u1();` is a rule of
   its own. */
ordered_port_connection
    : expression %prec ST_ORDERED_CONNECTION
    | error
        {
            if (structure::ends_connection(p.lex().token_text()) && ST_ERROR_FOUND_HERE()) {
                yyerrok;
                $$.node = structure::not_connected();
            } else {
                p.syntax_error(structure_msg::port_map);
                yyerrok;
                /* A comma still separates the connections that follow. */
                if (p.lex().token_text() != ",") yyclearin;
            }
        }
    ;

/* A list of expressions, built from its end: while further elements are still to come the
   list is kept last-first (so each one is an append), and it is turned round once complete. */
expression_list
    : expression "," expression_list
        { $$.flag = $3.flag; $$.list = frame::expression_list_add($3.list, $1.node, $$.flag, VL_LIST_GOES_ON()); }
    | expression
        { $$.node = vl_new_list<VIR_Expression>($1.node); $$.flag = VL_LIST_GOES_ON(); }
    | expression error expression_list
        { p.syntax_error(vl_msg::expression_list); yyerrok; vl_drop($1.node); vl_drop($3.list); $$.node = nullptr; $$.flag = false; }
    ;

named_port_connection_list
    : named_port_connection_list "," named_port_connection
        { $$.list = structure::append<VIR_PortDeclaration>($1.list, $3.node); }
    | named_port_connection
        { $$.list = vl_new_list<VIR_PortDeclaration>($1.node); }
    | named_port_connection_list error named_port_connection
        { p.syntax_error(structure_msg::named_connection_list); yyerrok; vl_drop($3.node); }
    ;

/* .name(expression), or .name() for a port left unconnected. */
named_port_connection
    : dot_r2 identifier lparen_r6 expression rparen_r9
        { $$.node = structure::named_connection($2.node, $4.node, ST_POS); }
    | dot_r2 identifier lparen_r6 rparen_r9
        { $$.node = structure::named_empty_connection($2.node, ST_POS); }
    ;

generated_instantiation
    : "generate" generate_item_list "endgenerate"
        { $$.node = structure::generate_region($2.list, ST_POS); }
    | "generate" error
        { p.syntax_error(structure_msg::generate_region); yyerrok; }
    ;

/* A lone ';' among the items leaves nothing. */
generate_item_list
    : generate_item_list generate_item
        { $$.list = structure::append<VIR>($1.list, $2.node); }
    | %empty
        { $$.list = new VIR_List<VIR>(); }
    ;

generate_item_or_null
    : generate_item
    | ";"
        { $$.node = nullptr; }
    ;

generate_item
    : module_or_generate_item
    | generate_conditional_statement
    | generate_loop_statement
    | generate_block
    | generate_case_statement
    ;

generate_conditional_statement
    : "if" "(" expression ")" generate_item_or_null
        { $$.node = structure::generate_if($3.node, $5.node, nullptr, ST_POS); }
    | "if" "(" expression ")" generate_item_or_null else_r generate_item_or_null
        { $$.node = structure::generate_if($3.node, $5.node, $7.node, ST_POS); }
    | "if" error
        { p.syntax_error(structure_msg::generate_conditional); yyerrok; }
    ;

generate_loop_statement
    : "for" "(" variable_assignment ";" expression ";" variable_assignment ")" "begin" ":" identifier generate_item_list "end"
        { $$.node = structure::generate_loop($3.node, $5.node, $7.node, $11.node, $12.list, ST_POS); }
    | "for" error
        { p.syntax_error(structure_msg::generate_loop); yyerrok; }
    ;

generate_block
    : "begin" generate_item_list "end"
        { $$.node = structure::generate_block(nullptr, $2.list, ST_POS); }
    | "begin" ":" identifier generate_item_list "end"
        { $$.node = structure::generate_block($3.node, $4.list, ST_POS); }
    | "begin" error
        { p.syntax_error(structure_msg::generate_block); yyerrok; }
    ;

generate_case_statement
    : "case" "(" expression ")" genvar_case_item_list "endcase"
        { $$.node = structure::generate_case($3.node, $5.list, ST_POS); }
    | "case" error
        { p.syntax_error(structure_msg::generate_case); yyerrok; }
    ;

genvar_case_item_list
    : genvar_case_item_list genvar_case_item
        { $$.list = structure::append<VIR_GenerateCaseItem>($1.list, $2.node); }
    | genvar_case_item
        { $$.list = vl_new_list<VIR_GenerateCaseItem>($1.node); }
    ;

genvar_case_item
    : expression_list ":" generate_item_or_null
        { $$ = vl_value{}; $$.node = structure::generate_case_item($1.list, false, $3.node, ST_POS); }
    | "default" ":" generate_item_or_null
        { $$.node = structure::generate_case_item(nullptr, true, $3.node, ST_POS); }
    | "default" generate_item_or_null
        { $$.node = structure::generate_case_item(nullptr, true, $2.node, ST_POS); }
    | expression_list error
        { p.syntax_error(structure_msg::generate_case_item); yyerrok; vl_drop($1.list); $$ = vl_value{}; }
    ;
