/* Gate and switch instances; the identifier rule. */

/* A name; the one-letter symbols of primitive tables are names everywhere else. */
identifier
    : IDENTIFIER          { $$.node = frame::identifier(p, p.lex().identifier_text()); }
    | ESCAPED_IDENTIFIER  { $$.node = frame::identifier(p, frame::escaped_name(p.lex().identifier_text())); }
    | "r"                 { $$.node = frame::identifier(p, p.lex().identifier_text()); }
    | "f"                 { $$.node = frame::identifier(p, p.lex().identifier_text()); }
    | "p"                 { $$.node = frame::identifier(p, p.lex().identifier_text()); }
    | "n"                 { $$.node = frame::identifier(p, p.lex().identifier_text()); }
    | "b"                 { $$.node = frame::identifier(p, p.lex().identifier_text()); }
    | "x"                 { $$.node = frame::identifier(p, p.lex().identifier_text()); }
    ;
