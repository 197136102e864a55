%%

/* Whether the rule being reduced (number `rule`, with `state_below` the state under its
   right-hand side) is at once followed by another reduction to the same symbol: the state the
   reduction leads to reduces by a rule of that symbol without needing a lookahead. */
static bool vl_list_goes_on(int rule, int state_below) {
    const int lhs = yyr1[rule] - YYNTOKENS;
    const int i = yypgoto[lhs] + state_below;
    const int target = (0 <= i && i <= YYLAST && yycheck[i] == state_below) ? yytable[i] : yydefgoto[lhs];
    if (!yypact_value_is_default(yypact[target])) return false;
    const int next = yydefact[target];
    return next != 0 && yyr1[next] == yyr1[rule];
}
