# Mends the error recovery of the parser engine that bison generates (yacc.c skeleton):
#  - a rule without right-hand side starts from a zeroed value (bison leaves it undefined);
#  - once recovery has shifted `error` and the next token still cannot be used, that token
#    is dropped and the next one read in the same state, as yacc does (bison instead shifts
#    `error` once more, which reduces the error rule again and logs its message again);
#  - a syntax error found again in the same state, at the same stack depth, on the same token
#    (an error rule that ends recovery at once and leads back to where it started) drops the
#    token instead of recovering once more, which would go on forever.
# Every anchor must be found exactly once: a bison whose output differs fails the build here.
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

replace_once("  /* If not already recovering from an error, report this error.  */\n"
"  /* Mended: drop the token and read the next one in this state when no token has been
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
