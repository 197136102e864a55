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

/* A name right after the '#' of a gate's delay (the '#' follows the gate type, or its drive
   strength) with '(' next: the delay is that name alone and the '(' opens an instance without
   a name (and #D (y, a, b)). The delay rules would read D ( ... ) as a call; the name is
   handed over in parentheses instead, #(D), which they read as the delay. */
template <class State>
static bool vl_parenthesise_gate_delay(int state, const State* top, int* token, verilog_parser& p) {
    switch (*token) {
        case VL_IDENTIFIER: case VL_ESCAPED_IDENTIFIER:
        case VL_LETTER_B: case VL_LETTER_X: case VL_LETTER_R:
        case VL_LETTER_F: case VL_LETTER_P: case VL_LETTER_N:
            break;
        default:
            return false;
    }
    if (YY_ACCESSING_SYMBOL(state) != YYSYMBOL_HASH) return false;
    int below = top[-1];
    if (YY_ACCESSING_SYMBOL(below) == YYSYMBOL_drive_strength) below = top[-2];
    switch (YY_ACCESSING_SYMBOL(below)) {
        case YYSYMBOL_n_input_gatetype: case YYSYMBOL_n_output_gatetype: case YYSYMBOL_enable_gatetype:
        case YYSYMBOL_mos_switchtype: case YYSYMBOL_cmos_switchtype: case YYSYMBOL_pass_en_switchtype:
            break;
        default:
            return false;
    }
    if (p.lex().peek() != VL_LPAREN) return false;
    p.push_token(*token);  /* its text stays the lexer's until the peeked '(' is read */
    p.push_token(VL_RPAREN);
    *token = VL_LPAREN;
    return true;
}
