/* Source text, configurations and libraries: the start rule and the description list. */
/* PLACEHOLDER start rule until the description list is in: expressions ended by ';'. */
placeholder_text
    : %empty
    | placeholder_text expression ";" { vl_drop($2.node); }
    ;
