/* The preprocessor's grammar. Every directive is one line, closed by EOL. Text outside directives
   is written out when its text_item is reduced, which happens before the next token is read, so
   the output keeps the order of the source. */
%require "3.2"
%language "c++"
%define api.namespace {prp}
%define api.parser.class {parser}
%define api.value.type variant
%define parse.error simple
%parse-param {prp_parser& self}
%lex-param {prp_parser& self}

/* An item that is a text list may go on with more text (TEXT, IDENT, MACRO_IN_DIRECTIVE) or end
   before it: the longer list wins, which is what shifting does. */
%expect 3

%code requires {
#include <string>
class prp_parser;
}

%code {
#include <cstdio>

#include "frontend/prp_lexer.h"
#include "frontend/prp_messages.h"
#include "frontend/prp_parser.h"

static int yylex(prp::parser::value_type* value, prp_parser& self);
}

%token INCLUDE 257 DEFINE 258 IFDEF 259 IFNDEF 260 ELSE 261 ENDIF 262
%token <std::string> MACRO_USE 263 IDENT 264 TEXT 265
%token EOL 266 UNDEF 267
%token <std::string> MACRO_IN_DIRECTIVE 268

%nterm <std::string> text_list text_item name macro_in_directive

%%

preprocessed_file
    : item_list
    ;

item_list
    : item_list item
    | %empty
    ;

item
    : include_directive
    | define_directive
    | ifdef_directive
    | ifndef_directive
    | else_directive
    | endif_directive
    | undef_directive
    | macro_use
    | text_list
    | error                        { self.syntax_error(); YYABORT; }
    ;

include_directive
    : INCLUDE text_list EOL        { self.include($2); if (self.failed()) YYABORT; }
    ;

define_directive
    : DEFINE name text_list EOL    { self.define_macro($2, $3); if (self.failed()) YYABORT; }
    | DEFINE name EOL              { self.declare_macro($2); }
    ;

ifdef_directive
    : IFDEF name EOL               { self.if_defined($2, true); }
    ;

ifndef_directive
    : IFNDEF name EOL              { self.if_defined($2, false); }
    ;

else_directive
    : ELSE EOL                     { self.else_directive(); if (self.failed()) YYABORT; }
    ;

endif_directive
    : ENDIF EOL                    { self.endif_directive(); if (self.failed()) YYABORT; }
    ;

macro_use
    : MACRO_USE                    { self.macro_use($1); if (self.failed()) YYABORT; }
    ;

undef_directive
    : UNDEF name EOL               { self.undef_macro($2); }
    ;

text_list
    : text_list text_item          { $$ = std::move($1); $$ += $2; }
    | text_item                    { $$ = std::move($1); }
    ;

text_item
    : TEXT                         { $$ = self.text_item(std::move($1)); }
    | name                         { $$ = self.text_item(std::move($1)); }
    | macro_in_directive           { $$ = std::move($1); }
    ;

name
    : IDENT                        { $$ = std::move($1); }
    ;

macro_in_directive
    : MACRO_IN_DIRECTIVE           { $$ = std::move($1); }
    ;

%%

namespace {
using tok = prp::parser::token;
constexpr bool same(int grammar, int scanner) { return grammar == scanner; }
static_assert(same(tok::INCLUDE, PRP_INCLUDE) && same(tok::DEFINE, PRP_DEFINE) && same(tok::IFDEF, PRP_IFDEF) &&
                  same(tok::IFNDEF, PRP_IFNDEF) && same(tok::ELSE, PRP_ELSE) && same(tok::ENDIF, PRP_ENDIF) &&
                  same(tok::MACRO_USE, PRP_MACRO_USE) && same(tok::IDENT, PRP_IDENT) &&
                  same(tok::TEXT, PRP_TEXT) && same(tok::EOL, PRP_EOL) && same(tok::UNDEF, PRP_UNDEF) &&
                  same(tok::MACRO_IN_DIRECTIVE, PRP_MACRO_IN_DIRECTIVE),
              "the scanner and the grammar disagree on token codes");
}  // namespace

static int yylex(prp::parser::value_type* value, prp_parser& self) {
    std::string text;
    int token = self.yygettoken(text);
    switch (token) {
        case PRP_MACRO_USE:
        case PRP_IDENT:
        case PRP_TEXT:
        case PRP_MACRO_IN_DIRECTIVE:
            value->emplace<std::string>(std::move(text));
            break;
        default:
            break;
    }
    return token;
}

// The engine's own line; the preprocessor's diagnostic comes from the error rule.
void prp::parser::error(const std::string&) { std::fputs(prp_msg::syntax_error, stderr); }
