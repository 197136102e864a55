/* Verilog grammar.
 *
 * The token list below fixes the token codes that the lexer (verilog_l.l) returns; the
 * lexer includes the header bison writes from this file.  In rules, a token may be written
 * by its name or by its quoted spelling ("module", ";", "`timescale", "$setup", "0").
 * C code sees the names with the prefix VL_ (VL_MODULE, VL_SEMICOLON, ...).
 */
%define api.prefix {vl}
%define api.token.prefix {VL_}

/* Keywords, matched exactly and in lower case. */
%token MODULE                 257 "module"
%token ENDMODULE              258 "endmodule"
%token MACROMODULE            259 "macromodule"
%token INPUT                  261 "input"
%token OUTPUT                 262 "output"
%token INOUT                  263 "inout"
%token WIRE                   264 "wire"
%token TRI                    265 "tri"
%token TRI1                   266 "tri1"
%token TRI0                   267 "tri0"
%token WOR                    268 "wor"
%token WAND                   269 "wand"
%token TRIOR                  270 "trior"
%token TRIAND                 271 "triand"
%token SUPPLY1                272 "supply1"
%token SUPPLY0                273 "supply0"
%token STRONG1                274 "strong1"
%token STRONG0                275 "strong0"
%token PULL1                  276 "pull1"
%token PULL0                  277 "pull0"
%token WEAK1                  278 "weak1"
%token WEAK0                  279 "weak0"
%token HIGHZ1                 280 "highz1"
%token HIGHZ0                 281 "highz0"
%token SMALL                  285 "small"
%token MEDIUM                 286 "medium"
%token LARGE                  287 "large"
%token REG                    288 "reg"
%token RTRANIF0               289 "rtranif0"
%token RTRANIF1               290 "rtranif1"
%token TRANIF0                291 "tranif0"
%token TRANIF1                292 "tranif1"
%token TRAN                   293 "tran"
%token RTRAN                  294 "rtran"
%token RPMOS                  295 "rpmos"
%token RNMOS                  296 "rnmos"
%token RCMOS                  297 "rcmos"
%token CMOS                   298 "cmos"
%token NMOS                   299 "nmos"
%token PMOS                   300 "pmos"
%token IF                     301 "if"
%token ELSE                   302 "else"
%token BEGIN                  303 "begin"
%token END                    304 "end"
%token INITIAL                305 "initial"
%token TRIREG                 307 "trireg"
%token INTEGER                308 "integer"
%token CASE                   310 "case"
%token ENDCASE                311 "endcase"
%token CASEZ                  312 "casez"
%token CASEX                  313 "casex"
%token DEFAULT                314 "default"
%token WHILE                  315 "while"
%token FOR                    316 "for"
%token REPEAT                 317 "repeat"
/* 'repeat' right after an assignment's '=' or '<=': the intra-assignment repeat control. */
%token INTRA_REPEAT           449
%token FOREVER                318 "forever"
%token POSEDGE                320 "posedge"
%token NEGEDGE                321 "negedge"
%token DEFPARAM               322 "defparam"
%token TIME                   323 "time"
%token REAL                   324 "real"
%token REALTIME               325 "realtime"
%token EVENT                  326 "event"
%token VECTORED               327 "vectored"
%token SCALARED               328 "scalared"
%token FUNCTION               330 "function"
%token ENDFUNCTION            331 "endfunction"
%token TASK                   332 "task"
%token ENDTASK                333 "endtask"
%token SPECIFY                334 "specify"
%token ENDSPECIFY             335 "endspecify"
%token FORK                   336 "fork"
%token JOIN                   337 "join"
%token ASSIGN                 338 "assign"
%token DEASSIGN               339 "deassign"
%token FORCE                  340 "force"
%token RELEASE                341 "release"
%token WAIT                   342 "wait"
%token DISABLE                343 "disable"
%token PULLUP                 344 "pullup"
%token PULLDOWN               345 "pulldown"
%token PARAMETER              349 "parameter"
%token PRIMITIVE              350 "primitive"
%token ENDPRIMITIVE           351 "endprimitive"
%token TABLE                  352 "table"
%token ENDTABLE               353 "endtable"
%token ALWAYS                 354 "always"
%token IFNONE                 355 "ifnone"
%token PATHPULSE              356 "pathpulse"
%token SPECPARAM              357 "specparam"
%token EDGE                   358 "edge"
%token SIGNED                 391 "signed"
%token LOCALPARAM             394 "localparam"
%token AUTOMATIC              395 "automatic"
%token GENVAR                 396 "genvar"
%token GENERATE               397 "generate"
%token ENDGENERATE            398 "endgenerate"
%token PULSESTYLE_ONEVENT     399 "pulsestyle_onevent"
%token PULSESTYLE_ONDETECT    400 "pulsestyle_ondetect"
%token SHOWCANCELLED          401 "showcancelled"
%token NOSHOWCANCELLED        402 "noshowcancelled"
%token CONFIG                 403 "config"
%token ENDCONFIG              404 "endconfig"
%token DESIGN                 405 "design"
%token INSTANCE               406 "instance"
%token CELL                   407 "cell"
%token LIBLIST                408 "liblist"
%token USE                    409 "use"
%token LIBRARY                410 "library"
%token INCDIR                 411 "-incdir"
%token AND                    451 "and"
%token NAND                   452 "nand"
%token NOR                    453 "nor"
%token OR                     454 "or"
%token XOR                    455 "xor"
%token XNOR                   456 "xnor"
%token BUF                    457 "buf"
%token NOT                    458 "not"
%token BUFIF0                 459 "bufif0"
%token BUFIF1                 460 "bufif1"
%token NOTIF0                 461 "notif0"
%token NOTIF1                 462 "notif1"
/* The one-letter symbols of primitive tables; their text is the identifier text. */
%token LETTER_B               474 "b"
%token LETTER_X               475 "x"
%token LETTER_R               476 "r"
%token LETTER_F               477 "f"
%token LETTER_P               478 "p"
%token LETTER_N               479 "n"
/* Operators and punctuation. */
%token SEMICOLON              260 ";"
%token DOT                    283 "."
%token EQUALS                 284 "="
%token HASH                   309 "#"
%token AT                     319 "@"
%token FULL_CONNECTION        329 "*>"
%token PARALLEL_CONNECTION    346 "=>"
%token TRIPLE_AND             347 "&&&"
%token EVENT_TRIGGER          348 "->"
%token PLUS_COLON             392 "+:"
%token MINUS_COLON            393 "-:"
%token COMMA                  412 ","
%token QUESTION               413 "?"
%token COLON                  414 ":"
%token LOGICAL_OR             415 "||"
%token LOGICAL_AND            416 "&&"
%token BIT_OR                 417 "|"
%token BIT_XOR                418 "^"
%token BIT_XNOR               419 "^~"
%token BIT_AND                420 "&"
%token CASE_EQ                421 "==="
%token CASE_NE                422 "!=="
%token LOGICAL_EQ             423 "=="
%token LOGICAL_NE             424 "!="
%token LESS                   425 "<"
%token LESS_EQ                426 "<="
%token GREATER                427 ">"
%token GREATER_EQ             428 ">="
%token SHIFT_LEFT             429 "<<"
%token SHIFT_RIGHT            430 ">>"
%token ARITH_SHIFT_LEFT       431 "<<<"
%token ARITH_SHIFT_RIGHT      432 ">>>"
%token PLUS                   433 "+"
%token MINUS                  434 "-"
%token STAR                   435 "*"
%token SLASH                  436 "/"
%token PERCENT                437 "%"
%token POWER                  438 "**"
%token LBRACE                 439 "{"
%token RBRACE                 440 "}"
%token REDUCE_NOR             441 "~|"
%token REDUCE_NAND            442 "~&"
%token LOGICAL_NOT            443 "!"
%token TILDE                  444 "~"
%token LPAREN                 445 "("
%token RPAREN                 446 ")"
%token LBRACKET               447 "["
%token RBRACKET               448 "]"
/* Compiler directive words passed through by the preprocessor. */
%token BACKQUOTE              282 "`"
%token DIR_TIMESCALE          359 "`timescale"
%token DIR_ACCELERATE         360 "`accelerate"
%token DIR_DEFAULT_NETTYPE    361 "`default_nettype"
%token DIR_ENDPROTECT         362 "`endprotect"
%token DIR_ENDPROTECTED       363 "`endprotected"
%token DIR_PROTECT            364 "`protect"
%token DIR_PROTECTED          365 "`protected"
%token DIR_NOEXPAND_VECTORNETS 366 "`noexpand_vectornets"
%token DIR_EXPAND_VECTORNETS  367 "`expand_vectornets"
%token DIR_REMOVE_NETNAMES    368 "`remove_netnames"
%token DIR_UNCONNECTED_DRIVE  369 "`unconnected_drive"
%token DIR_NOUNCONNECTED_DRIVE 370 "`nounconnected_drive"
%token DIR_NOACCELERATE       371 "`noaccelerate"
%token DIR_AUTOEXPAND_VECTORNETS 372 "`autoexpand_vectornets"
%token DIR_NOREMOVE_GATENAMES 373 "`noremove_gatenames"
%token DIR_REMOVE_GATENAMES   374 "`remove_gatenames"
%token DIR_CELLDEFINE         375 "`celldefine"
%token DIR_ENDCELLDEFINE      376 "`endcelldefine"
%token DIR_RESETALL           377 "`resetall"
%token DIR_LINE               378 "`line"
/* Timing-check system words; any other system name is "$" and an identifier. */
%token DOLLAR                 306 "$"
%token SYS_HOLD               379 "$hold"
%token SYS_PERIOD             380 "$period"
%token SYS_SETUP              381 "$setup"
%token SYS_SETUPHOLD          382 "$setuphold"
%token SYS_WIDTH              383 "$width"
%token SYS_SKEW               384 "$skew"
%token SYS_RECOVERY           385 "$recovery"
%token SYS_REMOVAL            386 "$removal"
%token SYS_RECREM             387 "$recrem"
%token SYS_TIMESKEW           388 "$timeskew"
%token SYS_FULLSKEW           389 "$fullskew"
%token SYS_NOCHANGE           390 "$nochange"
/* Tokens with a text that the lexer keeps for the actions. */
%token IDENTIFIER             463
%token ESCAPED_IDENTIFIER     464
%token STRING                 465
%token UNSIGNED_NUMBER        466
%token BINARY_NUMBER          467
%token OCTAL_NUMBER           468
%token DECIMAL_NUMBER         469
%token HEX_NUMBER             470
%token REAL_NUMBER            471
%token DIGIT_0                472 "0"
%token DIGIT_1                473 "1"
/* Codes the lexer never returns. */
%token UNUSED_450             450
%token EDGE_DESCRIPTOR_1      480
%token EDGE_DESCRIPTOR_2      481
%token EDGE_DESCRIPTOR_3      482
%token EDGE_DESCRIPTOR_4      483
%token EDGE_DESCRIPTOR_5      484
%token EDGE_DESCRIPTOR_6      485

/* ---- The parser frame ---- */
%define api.pure full
%parse-param {verilog_parser& p}
%lex-param {verilog_parser& p}
%define api.value.type {vl_value}
/* The grammar is complete: its size and its conflicts are pinned here and checked against
   bison's report when the parser is built (patch_engine.cmake; bison's own %expect-rr serves
   GLR parsers only), so that a rule added, lost or reshaped fails the build. The rule count
   includes rule 0, the generator's own "$accept: source_text $end", as yacc counts its rules.
   Twenty-one rules more than the design notes' 1,170: a parameter port list continues with a bare
   assignment after a comma (#(parameter A = 1, B = 2)), which no rule of the notes reads; the
   names of an output declaration may carry a starting value (output reg q = 1), a list of its
   own (five rules) that takes the place of the plain name list there, so that its error
   recovery states replace the old ones; a task's or function's port list goes on with a plain
   name (input [7:0] a, b: two rules); primitive instances without a name follow a
   parenthesised delay (inv_u #(3) (y, a): four rules); $width takes no threshold (one rule);
   and an edge-sensitive path writes its destination and data source in parentheses as IEEE
   1364-2001 does ((posedge clk => (q : d)): eight rules). The then-branch of '?:' is a whole
   expression (a ? b ? c : d : e), one state fewer. The conflicts stay as they were.
   expect-rules: 1191
   expect-states: 2571
   expect-shift-reduce: 697
   expect-reduce-reduce: 11

   The conflicts are resolved by the generator's defaults (shift; else the earlier rule), which
   give the trees the rules are written for. The reduce/reduce conflicts, in three states:
   - after `name # ( expression` in an instance statement, on ')': expression_list -> expression
     against mintypmax_expression -> expression (the delay of a primitive instance). Neither
     reduction is taken: ')' is shifted for parameter_value_assignment -> '#' '(' expression ')',
     so a parenthesised #(...) makes a module instantiation and a ',' goes on with the
     parameter values; only `name #value inst(...)` is a primitive instance with a delay.
   - after `reference error expression` in a statement, on the error token: expression_list ->
     expression (the task enable whose '(' is missing) against nonblocking_assignment ->
     reference error expression. The engine never reduces on the error token (it only looks for
     a state that shifts it), and this state shifts it (expression_list -> expression error
     expression_list): neither reduction is ever taken on it.
   In these two the earlier rule, expression_list, is the one bison keeps.
   - after `( sources polarity error` in a path description, on each of the nine tokens that
     begin a reference: full_arrow_r -> error against par_arrow_r -> error (the arrow after a
     polarity is missing). The earlier rule, full_arrow_r, wins: sources read as a list may
     be several, which only a full path takes, so '*>' is the arrow reported missing. */

%code requires {
#include "frontend/verilog_value.h"
class verilog_parser;
}

%code {
#include <cstring>
#include <string>

#include "frontend/verilog_lexer.h"
#include "frontend/build_frame.h"
#include "frontend/syntax_messages_frame.h"
#include "frontend/verilog_parser.h"
#include "ir/nodes.h"
#if __has_include("frontend/build_behaviour.h")
#include "frontend/build_behaviour.h"
#endif
#if __has_include("frontend/build_structure.h")
#include "frontend/build_structure.h"
#endif

/* The stack starts at 100 entries and doubles up to a few million: long right-recursive
   lists must not run out of it. */
#define YYINITDEPTH 100
#define YYMAXDEPTH 4000000

static int vllex(vl_value* value, verilog_parser& p) { return p.yygettoken(value); }
static void vlerror(verilog_parser& p, const char* what) { p.engine_error(what); }
/* For the expression list: whether the reduction in progress feeds a further reduction of the
   same list (see the epilogue). */
static bool vl_list_goes_on(int rule, int state_below);
#define VL_LIST_GOES_ON() vl_list_goes_on(yyn, yyssp[-yylen])
/* For the engine's error path: reads a '+:' or '-:' as two tokens where only that fits (see
   the epilogue and patch_engine.cmake). */
static bool vl_split_select_operator(int state, int* token, verilog_parser& p);
/* For the engine's reading of a token: reads `and #D (` as `and #(D) (` (see the epilogue
   and patch_engine.cmake). */
template <class State>
static bool vl_parenthesise_gate_delay(int state, const State* top, int* token, verilog_parser& p);
}

/* Values dropped by error recovery (the entries it pops) are released: nodes and lists. */
%destructor { vl_drop($$.node); } <>
%destructor { vl_drop($$.msb); vl_drop($$.lsb); } range range_opt
/* A timing control with the count of a repeat control in its second word. */
%destructor { vl_drop($$.node); vl_drop($$.node1); } delay_or_event_control

/* ---- Precedence declarations of the grammar's rules (one marked section per helper) ---- */

/* behaviour: in an event list a ',' closes the list to its left (x, y, z is (x, y), z); an
   'or' still takes everything to its right (the parser shifts it). */
%left ","
/* behaviour: a function's return range travels in $$.msb and $$.lsb like a range. */
%destructor { vl_drop($$.msb); vl_drop($$.lsb); } function_range_or_type function_range_or_type_opt

/* structure: a named instance without a strength or a plain '#' delay is a module instance
   (elaboration binds it to a primitive when the name is one): in its connections an
   expression before ',' is reduced as a connection, where a primitive instance would shift
   the ','. This level must stay above the ','. */
%precedence ST_ORDERED_CONNECTION
/* structure: values of more than one node, released whole when error recovery pops them. */
%destructor { structure::drop_module_instance(ST_REC($$)); } module_instance
%destructor { structure::drop_module_instances(ST_RECS($$)); } module_instance_list
%destructor { vl_drop($$.node); vl_drop($$.node1); } list_of_port_connections
%destructor { vl_drop($$.node); vl_drop($$.node1); vl_drop($$.node2); } parallel_path_description full_path_description
%destructor { vl_drop($$.node); vl_drop($$.node1); vl_drop($$.node2); } parallel_edge_sensitive_path_description full_edge_sensitive_path_description

%%
