/* Modules: headers, ports, parameters and module items. */

/* The name stands before the parameter port list, as Verilog-2001 writes it:
   module m #(parameter W = 8) (a, b); */
module_declaration
    : module_keyword identifier module_parameter_port_list list_of_ports semi_r2 module_item_list "endmodule"
        { $$.node = frame::module_declaration(p, $1.flag, $2.node, $3.list, $4.list, $6.list); }
    | module_keyword identifier module_parameter_port_list semi_r2 module_item_list "endmodule"
        { $$.node = frame::module_declaration(p, $1.flag, $2.node, $3.list, nullptr, $5.list); }
    ;

module_item_list
    : module_item_list module_item
        { $$.list = frame::append_unless_skipped<VIR>(p, $1.list, $2.node); }
    | %empty
        { $$.list = new VIR_List<VIR>(); }
    ;

module_keyword
    : "module"       { $$.flag = false; p.last_construct_tag = VL_TAG_NEUTRAL; }
    | "macromodule"  { $$.flag = true; p.last_construct_tag = VL_TAG_NEUTRAL; }
    | error          { p.syntax_error(vl_msg::module_keyword); yyclearin; }
    ;

module_parameter_port_list
    : "#" "(" parameter_port_declaration_list ")"
        { $$.list = $3.list; }
    | %empty
        { $$.list = new VIR_List<VIR_Declaration>(); }
    ;

/* A 'parameter' covers the assignments after it up to the next one (IEEE 1364-2001 12.2):
   #(parameter A = 1, B = 2). The bare assignment is written with a plain '=' and no error
   alternative, so that a list that goes wrong after a comma is reported as before (2549). */
parameter_port_declaration_list
    : parameter_port_declaration_list comma_r parameter_port_declaration
        { $$.list = frame::append<VIR_Declaration>($1.list, $3.node); }
    | parameter_port_declaration_list comma_r identifier "=" expression
        { $$.list = frame::parameter_port_follows($1.list, frame::param_assignment(p, $3.node, $5.node)); }
    | parameter_port_declaration
        { $$.list = vl_new_list<VIR_Declaration>($1.node); }
    ;

list_of_ports
    : "(" port_list ")"
        { $$.list = $2.list; }
    | "(" ")"
        { $$.list = nullptr; }
    ;

/* A plain name after an ANSI port declaration is one more port of it (input clk, reset). */
port_list
    : port_list comma_r port
        { $$.list = frame::port_list_add($1.list, static_cast<VIR_Declaration*>($3.node)); }
    | port
        { $$.list = vl_new_list<VIR_Declaration>($1.node); }
    ;

port
    : reference
        { $$.node = frame::port(p, nullptr, $1.node); }
    | dot_r1 identifier lparen_r1 reference rparen_r1
        { $$.node = frame::port(p, $2.node, $4.node); }
    | dot_r1 identifier lparen_r1 rparen_r1
        { $$.node = frame::port(p, $2.node, nullptr); }
    | ansi_input_declaration
    | ansi_output_declaration
    | ansi_inout_declaration
    | error
        {
            /* A port left empty between commas or before the first one (module m(a, , c)):
               nothing is written right before a ',' (the engine has reported the syntax error on
               standard error). A ',' right before the ')' stays an error. */
            if (p.lex().token_text() == "," && ST_ERROR_FOUND_HERE()) {
                yyerrok;
                $$.node = frame::port(p, nullptr, nullptr);
            } else {
                p.syntax_error(vl_msg::port);
                yyclearin;
            }
        }
    ;

reference_list
    : reference_list "," reference
        { $$.list = frame::append<VIR_LValue>($1.list, $3.node); }
    | reference
        { $$.list = vl_new_list<VIR_LValue>($1.node); }
    ;

range_opt
    : range
    | %empty
    ;

range
    : "[" expression colon_r1 expression rbracket_r1
        { $$.msb = $2.node; $$.lsb = $4.node; }
    ;

dimension
    : "[" expression colon_r1 expression rbracket_r1
        { $$.node = frame::dimension(p, $2.node, $4.node); }
    ;

dimension_list
    : dimension_list dimension
        { $$.list = frame::append<VIR_Range>($1.list, $2.node); }
    | dimension
        { $$.list = vl_new_list<VIR_Range>($1.node); }
    ;

module_item
    : module_or_generate_item
    | input_declaration
    | output_declaration
    | inout_declaration
    | generated_instantiation
    | local_parameter_declaration
    | parameter_declaration
    | specify_block
    | specparam_declaration
    | compiler_directive
        { $$.node = nullptr; p.last_construct_tag = VL_TAG_NOT_A_NODE; }
    ;

module_or_generate_item
    : module_or_generate_item_declaration
    | parameter_override
    | continuous_assign
    | gate_instantiation
    | udp_instantiation
    | module_instantiation
    | initial_construct
    | always_construct
    ;

module_or_generate_item_declaration
    : net_declaration
    | reg_declaration
    | integer_declaration
    | real_declaration
    | time_declaration
    | realtime_declaration
    | event_declaration
    | genvar_declaration
    | task_declaration
        { $$.list = vl_new_list<VIR_Declaration>($1.node); }
    | function_declaration
        { $$.list = vl_new_list<VIR_Declaration>($1.node); }
    ;

parameter_override
    : "defparam" defparam_assignment_list semi_r3
        { $$.list = $2.list; }
    | error defparam_assignment_list semi_r3
        { p.syntax_error(vl_msg::defparam_missing); yyerrok; vl_drop($2.list); $$.node = nullptr; }
    ;

defparam_assignment_list
    : defparam_assignment_list "," defparam_assignment
        { $$.list = frame::append<VIR_Assignment>($1.list, $3.node); }
    | defparam_assignment
        { $$.list = vl_new_list<VIR_Assignment>($1.node); }
    ;

defparam_assignment
    : reference eq_r1 expression
        { $$.node = frame::defparam(p, $1.node, $3.node); }
    | error
        { p.syntax_error(vl_msg::parameter_override); yyclearin; }
    ;

parameter_declaration
    : "parameter" signed_opt range_opt list_of_param_assignments semi_r4
        { $$.list = frame::parameter_statement($4.list, false, VR_NONE_VARIABLE, $2.flag, $3.msb, $3.lsb); }
    | "parameter" parameter_type list_of_param_assignments semi_r4
        { $$.list = frame::parameter_statement($3.list, false, static_cast<VR_VariableType>($2.code), false, nullptr, nullptr); }
    | "parameter" error semi_r4
        { p.syntax_error(vl_msg::parameter_decl); yyerrok; }
    ;

local_parameter_declaration
    : "localparam" signed_opt range_opt list_of_param_assignments semi_r4
        { $$.list = frame::parameter_statement($4.list, true, VR_NONE_VARIABLE, $2.flag, $3.msb, $3.lsb); }
    | "localparam" parameter_type list_of_param_assignments semi_r4
        { $$.list = frame::parameter_statement($3.list, true, static_cast<VR_VariableType>($2.code), false, nullptr, nullptr); }
    | "localparam" error semi_r4
        { p.syntax_error(vl_msg::localparam_decl); yyerrok; }
    ;

parameter_port_declaration
    : "parameter" signed_opt range_opt param_assignment
        { $$.node = frame::parameter_port($4.node, VR_NONE_VARIABLE, $2.flag, $3.msb, $3.lsb); }
    | "parameter" parameter_type param_assignment
        { $$.node = frame::parameter_port($3.node, static_cast<VR_VariableType>($2.code), false, nullptr, nullptr); }
    ;

list_of_param_assignments
    : list_of_param_assignments "," param_assignment
        { $$.list = frame::append<VIR_Declaration>($1.list, $3.node); }
    | param_assignment
        { $$.list = vl_new_list<VIR_Declaration>($1.node); }
    ;

param_assignment
    : identifier eq_r2 expression
        { $$.node = frame::param_assignment(p, $1.node, $3.node); }
    | error
        { p.syntax_error(vl_msg::param_assignment); yyclearin; }
    ;

/* Port declarations: the list forms declare one port per name, the ANSI forms (in a module
   header) one port. The forms with reg_opt or a parameter type are the ports of tasks and
   functions. */
input_declaration
    : "input" net_type_opt signed_opt range_opt list_of_identifiers semi_r5
        { $$.list = frame::port_declarations(p, $5.list, frame::net_port(VR_INPUT_PORT, $2.code, $3.flag, $4.msb, $4.lsb)); }
    ;

ansi_input_declaration
    : "input" net_type_opt signed_opt range_opt identifier
        { $$.node = frame::ansi_port(p, $5.node, frame::net_port(VR_INPUT_PORT, $2.code, $3.flag, $4.msb, $4.lsb)); }
    ;

output_declaration
    : "output" net_type_opt signed_opt range_opt list_of_variable_port_identifiers semi_r6
        { $$.list = frame::port_declarations(p, frame::without_values(p, $5.list), frame::net_port(VR_OUTPUT_PORT, $2.code, $3.flag, $4.msb, $4.lsb)); }
    | "output" "reg" signed_opt range_opt list_of_variable_port_identifiers semi_r6
        { $$.list = frame::port_declarations(p, $5.list, frame::var_port(VR_OUTPUT_PORT, VR_REG_VARIABLE, $3.flag, $4.msb, $4.lsb)); }
    | "output" port_variable_type list_of_variable_port_identifiers semi_r6
        { $$.list = frame::port_declarations(p, $3.list, frame::typed_port(VR_OUTPUT_PORT, $2.code)); }
    ;

/* An output variable may start with a value (output reg [3:0] q = 5): the name carries it, as
   a register's does. */
list_of_variable_port_identifiers
    : list_of_variable_port_identifiers "," variable_port_identifier
        { $$.list = frame::append<VIR_Identifier>($1.list, $3.node); }
    | variable_port_identifier
        { $$.list = vl_new_list<VIR_Identifier>($1.node); }
    | list_of_variable_port_identifiers error variable_port_identifier
        { p.syntax_error(structure_msg::identifier_list); yyerrok; vl_drop($3.node); }
    ;

variable_port_identifier
    : identifier
    | identifier "=" expression
        { $$.node = behaviour::register_identifier($1.node, $3.node, nullptr, behaviour::here(p)); }
    ;

ansi_output_declaration
    : "output" net_type_opt signed_opt range_opt identifier
        { $$.node = frame::ansi_port(p, $5.node, frame::net_port(VR_OUTPUT_PORT, $2.code, $3.flag, $4.msb, $4.lsb)); }
    | "output" "reg" signed_opt range_opt variable_port_identifier
        { $$.node = frame::ansi_port(p, $5.node, frame::var_port(VR_OUTPUT_PORT, VR_REG_VARIABLE, $3.flag, $4.msb, $4.lsb)); }
    | "output" port_variable_type variable_port_identifier
        { $$.node = frame::ansi_port(p, $3.node, frame::typed_port(VR_OUTPUT_PORT, $2.code)); }
    ;

inout_declaration
    : "inout" net_type_opt signed_opt range_opt list_of_identifiers semi_r7
        { $$.list = frame::port_declarations(p, $5.list, frame::net_port(VR_INOUT_PORT, $2.code, $3.flag, $4.msb, $4.lsb)); }
    ;

ansi_inout_declaration
    : "inout" net_type_opt signed_opt range_opt identifier
        { $$.node = frame::ansi_port(p, $5.node, frame::net_port(VR_INOUT_PORT, $2.code, $3.flag, $4.msb, $4.lsb)); }
    ;

input_reg_declaration
    : "input" reg_opt signed_opt range_opt list_of_identifiers semi_r5
        { $$.list = frame::port_declarations(p, $5.list, frame::var_port(VR_INPUT_PORT, $2.code, $3.flag, $4.msb, $4.lsb)); }
    | "input" parameter_type list_of_identifiers semi_r5
        { $$.list = frame::port_declarations(p, $3.list, frame::var_port(VR_INPUT_PORT, $2.code, false, nullptr, nullptr)); }
    ;

ansi_input_reg_declaration
    : "input" reg_opt signed_opt range_opt identifier
        { $$.node = frame::ansi_port(p, $5.node, frame::var_port(VR_INPUT_PORT, $2.code, $3.flag, $4.msb, $4.lsb)); }
    | "input" parameter_type identifier
        { $$.node = frame::ansi_port(p, $3.node, frame::var_port(VR_INPUT_PORT, $2.code, false, nullptr, nullptr)); }
    ;

output_reg_declaration
    : "output" reg_opt signed_opt range_opt list_of_identifiers semi_r5
        { $$.list = frame::port_declarations(p, $5.list, frame::var_port(VR_OUTPUT_PORT, $2.code, $3.flag, $4.msb, $4.lsb)); }
    | "output" parameter_type list_of_identifiers semi_r5
        { $$.list = frame::port_declarations(p, $3.list, frame::var_port(VR_OUTPUT_PORT, $2.code, false, nullptr, nullptr)); }
    ;

ansi_output_reg_declaration
    : "output" reg_opt signed_opt range_opt identifier
        { $$.node = frame::ansi_port(p, $5.node, frame::var_port(VR_OUTPUT_PORT, $2.code, $3.flag, $4.msb, $4.lsb)); }
    | "output" parameter_type identifier
        { $$.node = frame::ansi_port(p, $3.node, frame::var_port(VR_OUTPUT_PORT, $2.code, false, nullptr, nullptr)); }
    ;

inout_reg_declaration
    : "inout" reg_opt signed_opt range_opt list_of_identifiers semi_r5
        { $$.list = frame::port_declarations(p, $5.list, frame::var_port(VR_INOUT_PORT, $2.code, $3.flag, $4.msb, $4.lsb)); }
    | "inout" parameter_type list_of_identifiers semi_r5
        { $$.list = frame::port_declarations(p, $3.list, frame::var_port(VR_INOUT_PORT, $2.code, false, nullptr, nullptr)); }
    ;

ansi_inout_reg_declaration
    : "inout" reg_opt signed_opt range_opt identifier
        { $$.node = frame::ansi_port(p, $5.node, frame::var_port(VR_INOUT_PORT, $2.code, $3.flag, $4.msb, $4.lsb)); }
    | "inout" parameter_type identifier
        { $$.node = frame::ansi_port(p, $3.node, frame::var_port(VR_INOUT_PORT, $2.code, false, nullptr, nullptr)); }
    ;

/* Their error productions (the names written after the error are dropped). */
input_declaration
    : "input" error list_of_identifiers semi_r5
        { p.syntax_error(vl_msg::input_decl); yyerrok; vl_drop($3.list); }
    ;

output_declaration
    : "output" error list_of_variable_port_identifiers semi_r6
        { p.syntax_error(vl_msg::output_decl); yyerrok; vl_drop($3.list); }
    ;

inout_declaration
    : "inout" error list_of_identifiers semi_r7
        { p.syntax_error(vl_msg::inout_decl); yyerrok; vl_drop($3.list); }
    ;

input_reg_declaration
    : "input" error list_of_identifiers semi_r5
        { p.syntax_error(vl_msg::input_decl); yyerrok; vl_drop($3.list); }
    ;

output_reg_declaration
    : "output" error list_of_identifiers semi_r5
        { p.syntax_error(vl_msg::output_decl); yyerrok; vl_drop($3.list); }
    ;

inout_reg_declaration
    : "inout" error list_of_identifiers semi_r5
        { p.syntax_error(vl_msg::inout_decl); yyerrok; vl_drop($3.list); }
    ;

signed_opt
    : "signed"  { $$.flag = true; }
    | %empty    { $$.flag = false; }
    ;
