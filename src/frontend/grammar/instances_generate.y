/* Module instances and generate constructs. */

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
