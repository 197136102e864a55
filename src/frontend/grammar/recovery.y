/* Syntax error recovery: the recovery nonterminals and construct error rows. */
