/* Syntax error recovery: one symbol per expected token and message. Each stands for its token
   or for an error, which it reports with its own message before parsing goes on. */

semi_r1
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[1]); yyerrok; }
    ;

semi_r2
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[2]); yyerrok; }
    ;

semi_r3
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[3]); }
    ;

semi_r4
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[4]); }
    ;

semi_r5
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[5]); }
    ;

semi_r6
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[6]); }
    ;

semi_r7
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[7]); }
    ;

semi_r8
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[8]); }
    ;

semi_r9
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[9]); }
    ;

semi_r10
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[10]); }
    ;

semi_r11
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[11]); }
    ;

semi_r12
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[12]); }
    ;

semi_r13
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[13]); }
    ;

semi_r14
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[14]); }
    ;

semi_r15
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[15]); }
    ;

semi_r16
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[16]); }
    ;

semi_r17
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[17]); }
    ;

semi_r18
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[18]); }
    ;

semi_r19
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[19]); }
    ;

semi_r20
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[20]); }
    ;

semi_r21
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[21]); }
    ;

semi_r22
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[22]); }
    ;

semi_r23
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[23]); }
    ;

semi_r24
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[24]); }
    ;

semi_r25
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[25]); }
    ;

semi_r26
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[26]); }
    ;

semi_r27
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[27]); }
    ;

semi_r28
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[28]); }
    ;

semi_r29
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[29]); }
    ;

semi_r30
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[30]); }
    ;

semi_r31
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[31]); }
    ;

semi_r32
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[32]); }
    ;

/* After a pulse control written with one ';' (specparam PATHPULSE$ = (1, 2);, as IEEE 1364
   is written everywhere) the declaration has ended: the ';' of the pulse control was its own.
   Only a fresh error right there is taken so: one found while recovering from an error inside
   the pulse control is reported as before. */
semi_r33
    : ";"
    | error
        {
            if (structure::ends_with_pulse_control($0.list) && yynerrs == p.pulse_control_errors + 1 &&
                ST_ERROR_FOUND_HERE())
                yyerrok;
            else
                p.syntax_error(vl_msg::semi_r[33]);
        }
    ;

semi_r34
    : ";"   { p.pulse_control_errors = yynerrs; }
    | error { p.syntax_error(vl_msg::semi_r[34]); }
    ;

semi_r35
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[35]); }
    ;

semi_r36
    : ";"
    | error { p.syntax_error(vl_msg::semi_r[36]); }
    ;

dot_r1
    : "."
    | error { p.syntax_error(vl_msg::dot_r[1]); yyclearin; }
    ;

dot_r2
    : "."
    | error { p.syntax_error(vl_msg::dot_r[2]); yyclearin; }
    ;

eq_r1
    : "="
    | error { p.syntax_error(vl_msg::eq_r[1]); yyclearin; }
    ;

eq_r2
    : "="
    | error { p.syntax_error(vl_msg::eq_r[2]); yyclearin; }
    ;

eq_r3
    : "="
    | error { p.syntax_error(vl_msg::eq_r[3]); yyclearin; }
    ;

eq_r4
    : "="
    | error { p.syntax_error(vl_msg::eq_r[4]); yyclearin; }
    ;

eq_r5
    : "="
    | error { p.syntax_error(vl_msg::eq_r[5]); }
    ;

eq_r6
    : "="
    | error { p.syntax_error(vl_msg::eq_r[6]); yyclearin; }
    ;

eq_r7
    : "="
    | error { p.syntax_error(vl_msg::eq_r[7]); yyclearin; }
    ;

eq_r8
    : "="
    | error { p.syntax_error(vl_msg::eq_r[8]); yyclearin; }
    ;

eq_r9
    : "="
    | error { p.syntax_error(vl_msg::eq_r[9]); yyclearin; }
    ;

if_r
    : "if"
    | error { p.syntax_error(vl_msg::if_r); yyclearin; }
    ;

end_r
    : "end"
    | error { p.syntax_error(vl_msg::end_r); }
    ;

initial_r
    : "initial"
    | error { p.syntax_error(vl_msg::initial_r); yyclearin; }
    ;

rbrace_r
    : "}"
    | error { p.syntax_error(vl_msg::rbrace_r); yyclearin; }
    ;

else_r
    : "else"
    | error { p.syntax_error(vl_msg::else_r); yyclearin; }
    ;

endcase_r
    : "endcase"
    | error { p.syntax_error(vl_msg::endcase_r); }
    ;

full_arrow_r
    : "*>"
    | error { p.syntax_error(vl_msg::full_arrow_r); yyclearin; }
    ;

endfunction_r
    : "endfunction"
    | error { p.syntax_error(vl_msg::endfunction_r); }
    ;

endtask_r
    : "endtask"
    | error { p.syntax_error(vl_msg::endtask_r); }
    ;

join_r
    : "join"
    | error { p.syntax_error(vl_msg::join_r); yyclearin; }
    ;

par_arrow_r
    : "=>"
    | error { p.syntax_error(vl_msg::par_arrow_r); yyclearin; }
    ;

endprimitive_r
    : "endprimitive"
    | error { p.syntax_error(vl_msg::endprimitive_r); }
    ;

pathpulse_r
    : "pathpulse"
    | error { p.syntax_error(vl_msg::pathpulse_r); yyclearin; }
    ;

colon_r1
    : ":"
    | error { p.syntax_error(vl_msg::colon_r[1]); yyclearin; }
    ;

colon_r2
    : ":"
    | error { p.syntax_error(vl_msg::colon_r[2]); yyclearin; }
    ;

colon_r3
    : ":"
    | error { p.syntax_error(vl_msg::colon_r[3]); yyclearin; }
    ;

colon_r4
    : ":"
    | error { p.syntax_error(vl_msg::colon_r[4]); yyclearin; }
    ;

colon_r5
    : ":"
    | error { p.syntax_error(vl_msg::colon_r[5]); yyclearin; }
    ;

colon_r6
    : ":"
    | error { p.syntax_error(vl_msg::colon_r[6]); yyclearin; }
    ;

comma_r
    : ","
    | error { p.syntax_error(vl_msg::comma_r); yyclearin; }
    ;

lparen_r1
    : "("
    | error { p.syntax_error(vl_msg::lparen_r[1]); yyclearin; }
    ;

lparen_r2
    : "("
    | error { p.syntax_error(vl_msg::lparen_r[2]); yyclearin; }
    ;

lparen_r3
    : "("
    | error { p.syntax_error(vl_msg::lparen_r[3]); yyclearin; }
    ;

lparen_r4
    : "("
    | error { p.syntax_error(vl_msg::lparen_r[4]); yyclearin; }
    ;

lparen_r5
    : "("
    | error { p.syntax_error(vl_msg::lparen_r[5]); yyclearin; }
    ;

lparen_r6
    : "("
    | error { p.syntax_error(vl_msg::lparen_r[6]); yyclearin; }
    ;

lparen_r7
    : "("
    | error { p.syntax_error(vl_msg::lparen_r[7]); yyclearin; }
    ;

lparen_r8
    : "("
    | error { p.syntax_error(vl_msg::lparen_r[8]); yyclearin; }
    ;

lparen_r9
    : "("
    | error { p.syntax_error(vl_msg::lparen_r[9]); yyclearin; }
    ;

lparen_r10
    : "("
    | error { p.syntax_error(vl_msg::lparen_r[10]); yyclearin; }
    ;

lparen_r11
    : "("
    | error { p.syntax_error(vl_msg::lparen_r[11]); yyclearin; }
    ;

lparen_r12
    : "("
    | error { p.syntax_error(vl_msg::lparen_r[12]); yyclearin; }
    ;

rparen_r1
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[1]); }
    ;

rparen_r2
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[2]); }
    ;

rparen_r3
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[3]); }
    ;

rparen_r4
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[4]); }
    ;

rparen_r5
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[5]); }
    ;

rparen_r6
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[6]); }
    ;

rparen_r7
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[7]); }
    ;

rparen_r8
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[8]); }
    ;

rparen_r9
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[9]); }
    ;

rparen_r10
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[10]); yyclearin; }
    ;

rparen_r11
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[11]); }
    ;

rparen_r12
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[12]); }
    ;

rparen_r13
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[13]); yyclearin; }
    ;

rparen_r14
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[14]); yyclearin; }
    ;

rparen_r15
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[15]); yyclearin; }
    ;

rparen_r16
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[16]); yyclearin; }
    ;

rparen_r17
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[17]); yyclearin; }
    ;

rparen_r18
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[18]); yyclearin; }
    ;

rparen_r19
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[19]); yyclearin; }
    ;

rparen_r20
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[20]); }
    ;

rparen_r21
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[21]); }
    ;

rparen_r22
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[22]); }
    ;

rparen_r23
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[23]); }
    ;

rparen_r24
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[24]); }
    ;

rparen_r25
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[25]); yyclearin; }
    ;

rparen_r26
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[26]); }
    ;

rparen_r27
    : ")"
    | error { p.syntax_error(vl_msg::rparen_r[27]); }
    ;

lbracket_r
    : "["
    | error { p.syntax_error(vl_msg::lbracket_r); yyclearin; }
    ;

rbracket_r1
    : "]"
    | error { p.syntax_error(vl_msg::rbracket_r[1]); yyclearin; }
    ;

rbracket_r2
    : "]"
    | error { p.syntax_error(vl_msg::rbracket_r[2]); }
    ;
