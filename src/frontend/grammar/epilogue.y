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

/* A '+:' or '-:' that the state cannot take while it shifts the sign alone (the polarity of an
   edge-sensitive path, `q +: d`): the token is read as the sign, then ':'. */
static bool vl_split_select_operator(int state, int* token, verilog_parser& p) {
    int sign;
    if (*token == VL_PLUS_COLON)
        sign = VL_PLUS;
    else if (*token == VL_MINUS_COLON)
        sign = VL_MINUS;
    else
        return false;
    const int base = yypact[state];
    if (yypact_value_is_default(base)) return false;
    const int i = base + YYTRANSLATE(sign);
    if (i < 0 || i > YYLAST || yycheck[i] != YYTRANSLATE(sign) || yytable[i] <= 0) return false;
    *token = sign;
    p.push_token(VL_COLON);
    return true;
}
