/* Source text, configurations and libraries: the start rule and the description list. */
/* PLACEHOLDER grammar: a minimal start rule (a run of identifiers).  It exists only so that
   bison writes the token header; the Verilog grammar replaces it whole. */
placeholder_text
    : %empty
    | placeholder_text placeholder_token
    ;

placeholder_token
    : IDENTIFIER
    | error
    ;
