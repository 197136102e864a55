/* Gate and switch instances; the identifier rule. */

/* A gate or switch statement: one instance node per instance written. The first instance
   takes the statement's strength and delay, the later ones share them. */
gate_instantiation
    : n_input_gatetype drive_strength delay2 n_input_gate_instance_list semi_r17
        { $$.list = structure::gate_statement($4.list, ST_GATE($1), $2.node, $3.node, p.default_nettype); }
    | n_input_gatetype delay2 n_input_gate_instance_list semi_r17
        { $$.list = structure::gate_statement($3.list, ST_GATE($1), nullptr, $2.node, p.default_nettype); }
    | n_input_gatetype drive_strength n_input_gate_instance_list semi_r17
        { $$.list = structure::gate_statement($3.list, ST_GATE($1), $2.node, nullptr, p.default_nettype); }
    | n_input_gatetype n_input_gate_instance_list semi_r17
        { $$.list = structure::gate_statement($2.list, ST_GATE($1), nullptr, nullptr, p.default_nettype); }
    | n_output_gatetype drive_strength delay2 n_output_gate_instance_list semi_r17
        { $$.list = structure::gate_statement($4.list, ST_GATE($1), $2.node, $3.node, p.default_nettype); }
    | n_output_gatetype delay2 n_output_gate_instance_list semi_r17
        { $$.list = structure::gate_statement($3.list, ST_GATE($1), nullptr, $2.node, p.default_nettype); }
    | n_output_gatetype drive_strength n_output_gate_instance_list semi_r17
        { $$.list = structure::gate_statement($3.list, ST_GATE($1), $2.node, nullptr, p.default_nettype); }
    | n_output_gatetype n_output_gate_instance_list semi_r17
        { $$.list = structure::gate_statement($2.list, ST_GATE($1), nullptr, nullptr, p.default_nettype); }
    | enable_gatetype drive_strength delay3 enable_gate_instance_list semi_r17
        { $$.list = structure::gate_statement($4.list, ST_GATE($1), $2.node, $3.node, p.default_nettype); }
    | enable_gatetype delay3 enable_gate_instance_list semi_r17
        { $$.list = structure::gate_statement($3.list, ST_GATE($1), nullptr, $2.node, p.default_nettype); }
    | enable_gatetype drive_strength enable_gate_instance_list semi_r17
        { $$.list = structure::gate_statement($3.list, ST_GATE($1), $2.node, nullptr, p.default_nettype); }
    | enable_gatetype enable_gate_instance_list semi_r17
        { $$.list = structure::gate_statement($2.list, ST_GATE($1), nullptr, nullptr, p.default_nettype); }
    | mos_switchtype delay3 mos_switch_instance_list semi_r17
        { $$.list = structure::gate_statement($3.list, ST_GATE($1), nullptr, $2.node, p.default_nettype); }
    | mos_switchtype mos_switch_instance_list semi_r17
        { $$.list = structure::gate_statement($2.list, ST_GATE($1), nullptr, nullptr, p.default_nettype); }
    | pass_switchtype pass_switch_instance_list semi_r17
        { $$.list = structure::gate_statement($2.list, ST_GATE($1), nullptr, nullptr, p.default_nettype); }
    | pass_en_switchtype delay3 pass_enable_switch_instance_list semi_r17
        { $$.list = structure::gate_statement($3.list, ST_GATE($1), nullptr, $2.node, p.default_nettype); }
    | pass_en_switchtype pass_enable_switch_instance_list semi_r17
        { $$.list = structure::gate_statement($2.list, ST_GATE($1), nullptr, nullptr, p.default_nettype); }
    | cmos_switchtype delay3 cmos_switch_instance_list semi_r17
        { $$.list = structure::gate_statement($3.list, ST_GATE($1), nullptr, $2.node, p.default_nettype); }
    | cmos_switchtype cmos_switch_instance_list semi_r17
        { $$.list = structure::gate_statement($2.list, ST_GATE($1), nullptr, nullptr, p.default_nettype); }
    | "pullup" pullup_strength pull_gate_instance_list semi_r17
        { $$.list = structure::pull_statement($3.list, $2.node, true, p.default_nettype); }
    | "pullup" pull_gate_instance_list semi_r17
        { $$.list = structure::pull_statement($2.list, nullptr, true, p.default_nettype); }
    | "pulldown" pulldown_strength pull_gate_instance_list semi_r17
        { $$.list = structure::pull_statement($3.list, $2.node, false, p.default_nettype); }
    | "pulldown" pull_gate_instance_list semi_r17
        { $$.list = structure::pull_statement($2.list, nullptr, false, p.default_nettype); }
    ;

/* Instance lists: an instance after a missing comma is reported and left out. */
n_input_gate_instance_list
    : n_input_gate_instance_list "," n_input_gate_instance
        { $$.list = structure::append<VIR_Instantiation>($1.list, $3.node); }
    | n_input_gate_instance
        { $$.list = vl_new_list<VIR_Instantiation>($1.node); }
    | n_input_gate_instance_list error n_input_gate_instance
        { p.syntax_error(structure_msg::gate_instance_list); yyerrok; vl_drop($3.node); }
    ;

n_output_gate_instance_list
    : n_output_gate_instance_list "," n_output_gate_instance
        { $$.list = structure::append<VIR_Instantiation>($1.list, $3.node); }
    | n_output_gate_instance
        { $$.list = vl_new_list<VIR_Instantiation>($1.node); }
    | n_output_gate_instance_list error n_output_gate_instance
        { p.syntax_error(structure_msg::gate_instance_list); yyerrok; vl_drop($3.node); }
    ;

enable_gate_instance_list
    : enable_gate_instance_list "," enable_gate_instance
        { $$.list = structure::append<VIR_Instantiation>($1.list, $3.node); }
    | enable_gate_instance
        { $$.list = vl_new_list<VIR_Instantiation>($1.node); }
    | enable_gate_instance_list error enable_gate_instance
        { p.syntax_error(structure_msg::gate_instance_list); yyerrok; vl_drop($3.node); }
    ;

mos_switch_instance_list
    : mos_switch_instance_list "," mos_switch_instance
        { $$.list = structure::append<VIR_Instantiation>($1.list, $3.node); }
    | mos_switch_instance
        { $$.list = vl_new_list<VIR_Instantiation>($1.node); }
    | mos_switch_instance_list error mos_switch_instance
        { p.syntax_error(structure_msg::gate_instance_list); yyerrok; vl_drop($3.node); }
    ;

pass_switch_instance_list
    : pass_switch_instance_list "," pass_switch_instance
        { $$.list = structure::append<VIR_Instantiation>($1.list, $3.node); }
    | pass_switch_instance
        { $$.list = vl_new_list<VIR_Instantiation>($1.node); }
    | pass_switch_instance_list error pass_switch_instance
        { p.syntax_error(structure_msg::gate_instance_list); yyerrok; vl_drop($3.node); }
    ;

pass_enable_switch_instance_list
    : pass_enable_switch_instance_list "," pass_enable_switch_instance
        { $$.list = structure::append<VIR_Instantiation>($1.list, $3.node); }
    | pass_enable_switch_instance
        { $$.list = vl_new_list<VIR_Instantiation>($1.node); }
    | pass_enable_switch_instance_list error pass_enable_switch_instance
        { p.syntax_error(structure_msg::gate_instance_list); yyerrok; vl_drop($3.node); }
    ;

cmos_switch_instance_list
    : cmos_switch_instance_list "," cmos_switch_instance
        { $$.list = structure::append<VIR_Instantiation>($1.list, $3.node); }
    | cmos_switch_instance
        { $$.list = vl_new_list<VIR_Instantiation>($1.node); }
    | cmos_switch_instance_list error cmos_switch_instance
        { p.syntax_error(structure_msg::gate_instance_list); yyerrok; vl_drop($3.node); }
    ;

pull_gate_instance_list
    : pull_gate_instance_list "," pull_gate_instance
        { $$.list = structure::append<VIR_Instantiation>($1.list, $3.node); }
    | pull_gate_instance
        { $$.list = vl_new_list<VIR_Instantiation>($1.node); }
    | pull_gate_instance_list error pull_gate_instance
        { p.syntax_error(structure_msg::gate_instance_list); yyerrok; vl_drop($3.node); }
    ;

/* Instances: an optional name and array range, then the terminals. */
n_input_gate_instance
    : identifier range lparen_r3 expression "," expression_list rparen_r6
        { $$.node = structure::n_input_gate(ST_HEAD($1, $2), $4.node, $6.list, ST_POS); }
    | identifier lparen_r3 expression "," expression_list rparen_r6
        { $$.node = structure::n_input_gate(ST_HEAD_NAMED($1), $3.node, $5.list, ST_POS); }
    | lparen_r3 expression "," expression_list rparen_r6
        { $$.node = structure::n_input_gate(ST_HEAD_NONE, $2.node, $4.list, ST_POS); }
    ;

n_output_gate_instance
    : identifier range lparen_r3 expression_list rparen_r6
        { $$.node = structure::n_output_gate(ST_HEAD($1, $2), $4.list, ST_POS); }
    | identifier lparen_r3 expression_list rparen_r6
        { $$.node = structure::n_output_gate(ST_HEAD_NAMED($1), $3.list, ST_POS); }
    | lparen_r3 expression_list rparen_r6
        { $$.node = structure::n_output_gate(ST_HEAD_NONE, $2.list, ST_POS); }
    ;

enable_gate_instance
    : identifier range lparen_r3 expression "," expression "," expression rparen_r6
        { $$.node = structure::enable_gate(ST_HEAD($1, $2), $4.node, $6.node, $8.node, ST_POS); }
    | identifier lparen_r3 expression "," expression "," expression rparen_r6
        { $$.node = structure::enable_gate(ST_HEAD_NAMED($1), $3.node, $5.node, $7.node, ST_POS); }
    | lparen_r3 expression "," expression "," expression rparen_r6
        { $$.node = structure::enable_gate(ST_HEAD_NONE, $2.node, $4.node, $6.node, ST_POS); }
    ;

mos_switch_instance
    : identifier range lparen_r3 expression "," expression "," expression rparen_r6
        { $$.node = structure::mos_switch(ST_HEAD($1, $2), $4.node, $6.node, $8.node, ST_POS); }
    | identifier lparen_r3 expression "," expression "," expression rparen_r6
        { $$.node = structure::mos_switch(ST_HEAD_NAMED($1), $3.node, $5.node, $7.node, ST_POS); }
    | lparen_r3 expression "," expression "," expression rparen_r6
        { $$.node = structure::mos_switch(ST_HEAD_NONE, $2.node, $4.node, $6.node, ST_POS); }
    ;

pass_switch_instance
    : identifier range lparen_r3 expression "," expression rparen_r6
        { $$.node = structure::pass_switch(ST_HEAD($1, $2), $4.node, $6.node, ST_POS); }
    | identifier lparen_r3 expression "," expression rparen_r6
        { $$.node = structure::pass_switch(ST_HEAD_NAMED($1), $3.node, $5.node, ST_POS); }
    | lparen_r3 expression "," expression rparen_r6
        { $$.node = structure::pass_switch(ST_HEAD_NONE, $2.node, $4.node, ST_POS); }
    ;

pass_enable_switch_instance
    : identifier range lparen_r3 expression "," expression "," expression rparen_r6
        { $$.node = structure::pass_enable_switch(ST_HEAD($1, $2), $4.node, $6.node, $8.node, ST_POS); }
    | identifier lparen_r3 expression "," expression "," expression rparen_r6
        { $$.node = structure::pass_enable_switch(ST_HEAD_NAMED($1), $3.node, $5.node, $7.node, ST_POS); }
    | lparen_r3 expression "," expression "," expression rparen_r6
        { $$.node = structure::pass_enable_switch(ST_HEAD_NONE, $2.node, $4.node, $6.node, ST_POS); }
    ;

cmos_switch_instance
    : identifier range lparen_r3 expression "," expression "," expression "," expression rparen_r6
        { $$.node = structure::cmos_switch(ST_HEAD($1, $2), $4.node, $6.node, $8.node, $10.node, ST_POS); }
    | identifier lparen_r3 expression "," expression "," expression "," expression rparen_r6
        { $$.node = structure::cmos_switch(ST_HEAD_NAMED($1), $3.node, $5.node, $7.node, $9.node, ST_POS); }
    | lparen_r3 expression "," expression "," expression "," expression rparen_r6
        { $$.node = structure::cmos_switch(ST_HEAD_NONE, $2.node, $4.node, $6.node, $8.node, ST_POS); }
    ;

pull_gate_instance
    : identifier range lparen_r3 expression rparen_r6
        { $$.node = structure::pull_gate(ST_HEAD($1, $2), $4.node, ST_POS); }
    | identifier lparen_r3 expression rparen_r6
        { $$.node = structure::pull_gate(ST_HEAD_NAMED($1), $3.node, ST_POS); }
    | lparen_r3 expression rparen_r6
        { $$.node = structure::pull_gate(ST_HEAD_NONE, $2.node, ST_POS); }
    ;

/* The strength of a pullup: a one and a zero strength in either order, or a one strength. */
pullup_strength
    : lparen_r4 strength0 "," strength1 rparen_r7
        { $$.node = structure::pull_strength(ST_STRENGTH($2), ST_STRENGTH($4), true, ST_POS); }
    | lparen_r4 strength1 "," strength0 rparen_r7
        { $$.node = structure::pull_strength(ST_STRENGTH($2), ST_STRENGTH($4), true, ST_POS); }
    | lparen_r4 strength1 rparen_r7
        { $$.node = structure::pull_strength(ST_STRENGTH($2), VR_NONE_STRENGTH, true, ST_POS); }
    | lparen_r4 strength0 error strength1 rparen_r7
        { p.syntax_error(structure_msg::pull_strength); yyerrok; $$ = vl_value{}; }
    | lparen_r4 strength1 error strength0 rparen_r7
        { p.syntax_error(structure_msg::pull_strength); yyerrok; $$ = vl_value{}; }
    ;

/* The strength of a pulldown: the same with a zero strength alone. */
pulldown_strength
    : lparen_r5 strength0 "," strength1 rparen_r8
        { $$.node = structure::pull_strength(ST_STRENGTH($2), ST_STRENGTH($4), false, ST_POS); }
    | lparen_r5 strength1 "," strength0 rparen_r8
        { $$.node = structure::pull_strength(ST_STRENGTH($2), ST_STRENGTH($4), false, ST_POS); }
    | lparen_r5 strength0 rparen_r8
        { $$.node = structure::pull_strength(ST_STRENGTH($2), VR_NONE_STRENGTH, false, ST_POS); }
    | lparen_r5 strength0 error strength1 rparen_r8
        { p.syntax_error(structure_msg::pull_strength); yyerrok; $$ = vl_value{}; }
    | lparen_r5 strength1 error strength0 rparen_r8
        { p.syntax_error(structure_msg::pull_strength); yyerrok; $$ = vl_value{}; }
    ;

/* A name; the one-letter symbols of primitive tables are names everywhere else. */
identifier
    : IDENTIFIER          { $$.node = frame::identifier(p, p.lex().identifier_text()); }
    | ESCAPED_IDENTIFIER  { $$.node = frame::identifier(p, frame::escaped_name(p.lex().identifier_text())); }
    | "r"                 { $$.node = frame::identifier(p, p.lex().identifier_text()); }
    | "f"                 { $$.node = frame::identifier(p, p.lex().identifier_text()); }
    | "p"                 { $$.node = frame::identifier(p, p.lex().identifier_text()); }
    | "n"                 { $$.node = frame::identifier(p, p.lex().identifier_text()); }
    | "b"                 { $$.node = frame::identifier(p, p.lex().identifier_text()); }
    | "x"                 { $$.node = frame::identifier(p, p.lex().identifier_text()); }
    ;

pass_en_switchtype
    : "tranif0"   { $$.code = VR_TRANIF0_GS; }
    | "tranif1"   { $$.code = VR_TRANIF1_GS; }
    | "rtranif0"  { $$.code = VR_RTRANIF0_GS; }
    | "rtranif1"  { $$.code = VR_RTRANIF1_GS; }
    ;

pass_switchtype
    : "tran"   { $$.code = VR_TRAN_GS; }
    | "rtran"  { $$.code = VR_RTRAN_GS; }
    ;

cmos_switchtype
    : "cmos"   { $$.code = VR_CMOS_GS; }
    | "rcmos"  { $$.code = VR_RCMOS_GS; }
    ;

mos_switchtype
    : "nmos"   { $$.code = VR_NMOS_GS; }
    | "pmos"   { $$.code = VR_PMOS_GS; }
    | "rnmos"  { $$.code = VR_RNMOS_GS; }
    | "rpmos"  { $$.code = VR_RPMOS_GS; }
    ;

n_input_gatetype
    : "and"   { $$.code = VR_AND_GS; }
    | "nand"  { $$.code = VR_NAND_GS; }
    | "nor"   { $$.code = VR_NOR_GS; }
    | "or"    { $$.code = VR_OR_GS; }
    | "xor"   { $$.code = VR_XOR_GS; }
    | "xnor"  { $$.code = VR_XNOR_GS; }
    ;

enable_gatetype
    : "bufif0"  { $$.code = VR_BUFIF0_GS; }
    | "bufif1"  { $$.code = VR_BUFIF1_GS; }
    | "notif0"  { $$.code = VR_NOTIF0_GS; }
    | "notif1"  { $$.code = VR_NOTIF1_GS; }
    ;

n_output_gatetype
    : "buf"  { $$.code = VR_BUF_GS; }
    | "not"  { $$.code = VR_NOT_GS; }
    ;
