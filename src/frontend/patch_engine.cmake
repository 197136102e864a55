# Mends the parser engine that bison generates (yacc.c skeleton), chiefly its error recovery:
#  - a rule without right-hand side starts from a zeroed value (bison leaves it undefined);
#  - once recovery has shifted `error` and the next token still cannot be used, that token
#    is dropped and the next one read in the same state, as yacc does (bison instead shifts
#    `error` once more, which reduces the error rule again and logs its message again);
#  - a gate's delay written as a bare name and followed by '(' (and #D (y, a, b)) is read
#    in parentheses, #(D): the '(' opens an instance without a name, not a call of D;
#  - a '+:' or '-:' found where the state shifts only its sign (a path polarity followed by
#    ':') is read as the sign and a ':', instead of being a syntax error;
#  - a syntax error found again in the same state, at the same stack depth, on the same token
#    (an error rule that ends recovery at once and leads back to where it started) drops the
#    token instead of recovering once more, which would go on forever.
# Every anchor must be found exactly once: a bison whose output differs fails the build here.
# Before that, the grammar's size and conflict counts are checked against the ones pinned in
# its prologue ("expect-rules: N" with bison's rule 0, "expect-states: N",
# "expect-shift-reduce: N", "expect-reduce-reduce: N").

function(pinned_count name out)
  file(STRINGS ${GRAMMAR} line REGEX "${name}: [0-9]+" LIMIT_COUNT 1)
  if(NOT line MATCHES "${name}: ([0-9]+)")
    message(FATAL_ERROR "patch_engine: no '${name}: N' in ${GRAMMAR}")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
pinned_count(expect-rules expected_rules)
pinned_count(expect-states expected_states)
pinned_count(expect-shift-reduce expected_sr)
pinned_count(expect-reduce-reduce expected_rr)

# Rules are numbered from 0 in the report's grammar listing, states from 0 in its headings.
file(READ ${REPORT} report)
string(FIND "${report}" "\nGrammar\n" grammar_at)
string(FIND "${report}" "\nTerminals, with rules where they appear" terminals_at)
math(EXPR grammar_length "${terminals_at} - ${grammar_at}")
string(SUBSTRING "${report}" ${grammar_at} ${grammar_length} listing)
string(REGEX MATCHALL "\n *[0-9]+ " rule_numbers "${listing}")
list(GET rule_numbers -1 last_rule)
string(STRIP "${last_rule}" last_rule)
math(EXPR found_rules "${last_rule} + 1")
file(STRINGS ${REPORT} state_lines REGEX "^State [0-9]+$")
list(LENGTH state_lines found_states)
if(NOT found_rules EQUAL expected_rules OR NOT found_states EQUAL expected_states)
  message(FATAL_ERROR "patch_engine: the grammar has ${found_rules} rules and ${found_states} "
          "states; its prologue pins ${expected_rules} and ${expected_states} (see ${REPORT})")
endif()
set(found_sr 0)
set(found_rr 0)
file(STRINGS ${REPORT} conflict_lines REGEX "^State [0-9]+ conflicts:")
foreach(line IN LISTS conflict_lines)
  if(line MATCHES "([0-9]+) shift/reduce")
    math(EXPR found_sr "${found_sr} + ${CMAKE_MATCH_1}")
  endif()
  if(line MATCHES "([0-9]+) reduce/reduce")
    math(EXPR found_rr "${found_rr} + ${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT found_sr EQUAL expected_sr OR NOT found_rr EQUAL expected_rr)
  message(FATAL_ERROR "patch_engine: the grammar has ${found_sr} shift/reduce and ${found_rr} "
          "reduce/reduce conflicts; its prologue pins ${expected_sr} and ${expected_rr} "
          "(see ${REPORT})")
endif()

file(READ ${IN} text)

function(replace_once anchor replacement)
  string(FIND "${text}" "${anchor}" first)
  string(FIND "${text}" "${anchor}" last REVERSE)
  if(first EQUAL -1 OR NOT first EQUAL last)
    message(FATAL_ERROR "patch_engine: anchor not found exactly once in ${IN}:\n${anchor}")
  endif()
  string(REPLACE "${anchor}" "${replacement}" text "${text}")
  set(text "${text}" PARENT_SCOPE)
endfunction()

replace_once("  yyval = yyvsp[1-yylen];\n"
             "  yyval = yylen ? yyvsp[1-yylen] : vl_value{};\n")

replace_once("  /* If the proper action on seeing token YYTOKEN is to reduce or to\n     detect an error, take that action.  */\n"
"  /* Mended: a gate's delay written as a bare name before an instance that has no name
     (and #D (y, a, b)) is read as #(D), so that the '(' opens the instance. */
  if (vl_parenthesise_gate_delay (yystate, yyssp, &yychar, p))
    yytoken = YYTRANSLATE (yychar);
  /* If the proper action on seeing token YYTOKEN is to reduce or to
     detect an error, take that action.  */\n")

replace_once("  /* If not already recovering from an error, report this error.  */\n"
"  /* Mended: a '+:' or '-:' that fits only as its sign followed by ':' is read as those
     two tokens. */
  if (vl_split_select_operator (yystate, &yychar, p))
    goto yybackup;
  /* Mended: drop the token and read the next one in this state when no token has been
     shifted since `error`, or when this error was found here before. */
  if (yychar != VL_VLEMPTY
      && (yyerrstatus == 3 || p.repeated_error (yystate, (long) (yyssp - yyss))))
    {
      if (yychar == VL_YYEOF)
        YYABORT;
      yydestruct (\"Error: discarding\", yytoken, &yylval, p);
      yychar = VL_VLEMPTY;
      goto yybackup;
    }
  /* If not already recovering from an error, report this error.  */\n")

file(WRITE ${OUT}.tmp "${text}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
