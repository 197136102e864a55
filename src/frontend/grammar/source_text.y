/* Source text, configurations and libraries: the start rule and the description list. */

source_text
    : description_list
        { p.root = frame::source_text(p, $1.list); $$.node = nullptr; }
    | error
        { p.syntax_error(vl_msg::general); yyclearin; }
    ;

description_list
    : description_list description
        { $$.list = frame::append_unless_skipped<VIR_Declaration>(p, $1.list, $2.node); }
    | description
        { $$.list = frame::first_unless_skipped<VIR_Declaration>(p, $1.node); }
    | description_list parameter_declaration_list
        { $$.list = vl_splice<VIR_Declaration>($1.list, $2.list); }
    | parameter_declaration_list
    ;

parameter_declaration_list
    : parameter_declaration_list parameter_declaration
        { $$.list = vl_splice<VIR_Declaration>($1.list, $2.list); }
    | parameter_declaration
    ;

description
    : module_declaration
    | udp_declaration
    | compiler_directive     { $$.node = nullptr; p.last_construct_tag = VL_TAG_NOT_A_NODE; }
    | config_declaration     { $$.node = nullptr; p.last_construct_tag = VL_TAG_NOT_A_NODE; }
    | library_declaration    { $$.node = nullptr; p.last_construct_tag = VL_TAG_NOT_A_NODE; }
    ;

/* Configurations and libraries are checked for syntax only: what their parts build is dropped. */
config_declaration
    : "config" identifier semi_r1 design_statement config_rule_statement_list "endconfig"
        { vl_drop($2.node); $$.node = nullptr; }
    ;

design_statement
    : "design" reference semi_r1
        { vl_drop($2.node); }
    ;

config_rule_statement_list
    : config_rule_statement_list config_rule_statement
    | %empty
    ;

config_rule_statement
    : "default" liblist_clause
    | "instance" reference liblist_clause
        { vl_drop($2.node); }
    | "instance" reference use_clause
        { vl_drop($2.node); }
    | "cell" reference liblist_clause
        { vl_drop($2.node); }
    | "cell" reference use_clause
        { vl_drop($2.node); }
    ;

liblist_clause
    : "liblist" list_of_identifiers semi_r1
        { vl_drop($2.list); }
    ;

use_clause
    : "use" reference semi_r1
        { vl_drop($2.node); }
    | "use" reference ":" "config" semi_r1
        { vl_drop($2.node); }
    ;

library_declaration
    : "library" identifier file_path_spec_list semi_r1
        { vl_drop($2.node); }
    | "library" identifier file_path_spec_list "-incdir" file_path_spec_list semi_r1
        { vl_drop($2.node); }
    ;

file_path_spec_list
    : file_path_spec_list "," string
        { vl_drop($3.node); }
    | string
        { vl_drop($1.node); $$.node = nullptr; }
    ;
