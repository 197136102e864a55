/*
 * Holds the messages for missing punctuation and keywords and for malformed ports, parameters,
 * directives and expressions, as constant pairs of code and text. A token that can be missing in
 * several places has an array with one entry per place; a token or construct with a single message
 * has an object of its own. Within an array the real entries share one code, except for
 * semi_r[27], so the text and not the code names the place. Entries are chosen by number, so their
 * order is part of the interface: inserting one in the middle would silently shift the messages
 * after it.
 */
#include "frontend/syntax_messages_frame.h"

namespace vl_msg {
// Index n is the entry marked semi_rn: semi_r[8] is the time declaration. Slot 0 is a filler that
// keeps the numbers starting at 1, so 36 messages need a size of 37. A new entry goes at the end
// and the size grows with it: too small a size does not compile, while too large a one leaves a
// last entry with code 0 and a null text. Entry 27 has the code 2554 because it also covers an
// invalid task item.
const vl_syntax_message semi_r[37] = {
    {0, ""},
    {2527, "';' expected.\n"},  // semi_r1
    {2527, "';' expected at the end of module declaration.\n"},  // semi_r2
    {2527, "';' expected at the end of parameter override.\n"},  // semi_r3
    {2527, "';' expected at the end of parameter declaration.\n"},  // semi_r4
    {2527, "';' expected at the end of input declaration.\n"},  // semi_r5
    {2527, "';' expected at the end of output declaration.\n"},  // semi_r6
    {2527, "';' expected at the end of inout declaration.\n"},  // semi_r7
    {2527, "';' expected at the end of time declaration.\n"},  // semi_r8
    {2527, "';' expected at the end of net declaration.\n"},  // semi_r9
    {2527, "';' expected at the end of function declaration.\n"},  // semi_r10
    {2527, "';' expected at the end of task declaration.\n"},  // semi_r11
    {2527, "';' expected at the end of register declaration.\n"},  // semi_r12
    {2527, "';' expected at the end of integer declaration.\n"},  // semi_r13
    {2527, "';' expected at the end of real declaration.\n"},  // semi_r14
    {2527, "';' expected at the end of event declaration.\n"},  // semi_r15
    {2527, "';' expected at the end of real time declaration.\n"},  // semi_r16
    {2527, "';' expected at the end of gate instantiation.\n"},  // semi_r17
    {2527, "';' expected at the end of module instantiation.\n"},  // semi_r18
    {2527, "';' expected at the end of UDP declaration.\n"},  // semi_r19
    {2527, "';' expected at the end of combinational entry.\n"},  // semi_r20
    {2527, "';' expected at the end of UDP initial statement.\n"},  // semi_r21
    {2527, "';' expected at the end of sequential entry.\n"},  // semi_r22
    {2527, "';' expected at the end of UDP instamtiation.\n"},  // semi_r23
    {2527, "';' expected at the end of continuous assignment.\n"},  // semi_r24
    {2527, "';' expected at the end of statement.\n"},  // semi_r25
    {2527, "';' expected at the end of event trigger.\n"},  // semi_r26
    {2554, "';' expected or invalid task item declaration.\n"},  // semi_r27
    {2527, "';' expected at the end of loop statement's assignment.\n"},  // semi_r28
    {2527, "';' expected at the end of loop statement's expression.\n"},  // semi_r29
    {2527, "';' expected at the end of disable statement.\n"},  // semi_r30
    {2527, "';' expected at the end of task enable.\n"},  // semi_r31
    {2527, "';' expected at the end of system task enable.\n"},  // semi_r32
    {2527, "';' expected at the end of specparam declaration.\n"},  // semi_r33
    {2527, "';' expected at the end of pulse control specparam.\n"},  // semi_r34
    {2527, "';' expected at the end of path declaration.\n"},  // semi_r35
    {2527, "';' expected at the end of genvar declaration.\n"},  // semi_r36
};
// Both entries have the code 2529; the index decides whether a port declaration or a connection by
// name is reported.
const vl_syntax_message dot_r[3] = {
    {0, ""},
    {2529, "'.' expected in port declaration.\n"},  // dot_r1
    {2529, "'.' expected in named-port connection.\n"},  // dot_r2
};
// Entry 5 is wider than the others: it also covers an error in the expression to the right of the
// sign, so it can appear although the '=' is there.
const vl_syntax_message eq_r[10] = {
    {0, ""},
    {2530, "'=' expected in parameter overriding.\n"},  // eq_r1
    {2530, "'=' expected in parameter assignment.\n"},  // eq_r2
    {2530, "'=' expected in net declaration and assignment.\n"},  // eq_r3
    {2530, "'=' expected in UDP initail statement.\n"},  // eq_r4
    {2530, "'=' expected or right-hand side error in assignment.\n"},  // eq_r5
    {2530, "'=' expected in specparam assignment.\n"},  // eq_r6
    {2530, "'=' expected in pulse control specparam.\n"},  // eq_r7
    {2530, "'=' expected in simple path declaration.\n"},  // eq_r8
    {2530, "'=' expected in edge sensitive path declaration.\n"},  // eq_r9
};
// Entries 5 and 6 split one construct. In 1:2:3 the colon after 1 belongs to entry 5 and the colon
// after 2 to entry 6. The ranges that also allow '+:' and '-:' use part_select below, with the
// same code.
const vl_syntax_message colon_r[7] = {
    {0, ""},
    {2548, "':' expected in range specification.\n"},  // colon_r1
    {2548, "':' expected in parallel edge sensitive path description.\n"},  // colon_r2
    {2548, "':' expected in full edge sensitive path description.\n"},  // colon_r3
    {2548, "':' expected in expression.\n"},  // colon_r4
    {2548, "':' expected in minimum-typical-maximum expression after the first expression.\n"},  // colon_r5
    {2548, "':' expected in minimum-typical-maximum expression after the second expression.\n"},  // colon_r6
};
// The numbers do not match those of the closing parentheses. The partner of entry 8, the case
// statement, is rparen_r[14]; loops pair 9 with 15, wait 10 with 16, and the conditional statement
// 12 with 13. Look up the partner by its text, never by its index.
const vl_syntax_message lparen_r[13] = {
    {0, ""},
    {2550, "'(' expected in port declaration.\n"},  // lparen_r1
    {2550, "'(' expected at the beginning of charge strength specification.\n"},  // lparen_r2
    {2550, "'(' expected in gate instance.\n"},  // lparen_r3
    {2550, "'(' expected at the beginning of pullup strength specification.\n"},  // lparen_r4
    {2550, "'(' expected at the beginning of pulldown strength.\n"},  // lparen_r5
    {2550, "'(' expected in named-port connection.\n"},  // lparen_r6
    {2550, "'(' expected in UDP declaration.\n"},  // lparen_r7
    {2550, "'(' expected in case statement after keyword 'case'.\n"},  // lparen_r8
    {2550, "'(' expected in loop statement after the looping keyword.\n"},  // lparen_r9
    {2550, "'(' expected in wait statement after keyword 'wait'.\n"},  // lparen_r10
    {2550, "'(' expected in pulse control specparam.\n"},  // lparen_r11
    {2550, "'(' expected in conditional statement after keyword 'if'.\n"},  // lparen_r12
};
// Entries 2, 3 and 4 are equal in code and text, so the printed message does not show which of the
// three delay forms failed; they keep separate slots so that the numbering holds. Entries 17 and
// 27 have no partner in lparen_r: the opening parentheses of a task enable and a function call are
// covered by behaviour_msg::task_enable and function_call.
const vl_syntax_message rparen_r[28] = {
    {0, ""},
    {2551, "')' expected at the end of hierarchical port specification.\n"},  // rparen_r1
    {2551, "')' expected at the end of delay specification.\n"},  // rparen_r2
    {2551, "')' expected at the end of delay specification.\n"},  // rparen_r3
    {2551, "')' expected at the end of delay specification.\n"},  // rparen_r4
    {2551, "')' expected at the end of charge strength specification.\n"},  // rparen_r5
    {2551, "')' expected at the end of gate instance.\n"},  // rparen_r6
    {2551, "')' expected at the end of pull up strength.\n"},  // rparen_r7
    {2551, "')' expected at the end of pull down strength.\n"},  // rparen_r8
    {2551, "')' expected at the end of named-port connection.\n"},  // rparen_r9
    {2551, "')' expected in UDP declaration.\n"},  // rparen_r10
    {2551, "')' expected at the end of edge indication.\n"},  // rparen_r11
    {2551, "')' expected at the end of UDP instance.\n"},  // rparen_r12
    {2551, "')' expected in conditional statement after the expression.\n"},  // rparen_r13
    {2551, "')' expected in case statement after the expression.\n"},  // rparen_r14
    {2551, "')' expected in loop statement before statement.\n"},  // rparen_r15
    {2551, "')' expected in wait statement after the expression.\n"},  // rparen_r16
    {2551, "')' expected in task enable after the expression list.\n"},  // rparen_r17
    {2551, "')' expected in system task enable after the expression list.\n"},  // rparen_r18
    {2551, "')' expected in pulse control specparam after minimum-typical-maximum expression.\n"},  // rparen_r19
    {2551, "')' expected at the end of parallel path description.\n"},  // rparen_r20
    {2551, "')' expected at the end of full path desription.\n"},  // rparen_r21
    {2551, "')' expected at the end of path delay value specification.\n"},  // rparen_r22
    {2551, "')' expected at the end of parallel edge sensitive path description.\n"},  // rparen_r23
    {2551, "')' expected at the end of full edge sensitive path description.\n"},  // rparen_r24
    {2551, "')' expected in state dependent path declaration after the expression.\n"},  // rparen_r25
    {2551, "')' expected after minimum-typical-maximum expression.\n"},  // rparen_r26
    {2551, "')' expected at the end of function call.\n"},  // rparen_r27
};
// Only closing brackets are here. The opening one of an edge control specifier is lbracket_r, with
// the code 2552.
const vl_syntax_message rbracket_r[3] = {
    {0, ""},
    {2553, "']' expected at the end of range specification.\n"},  // rbracket_r1
    {2553, "']' expected at the end of edge control specifier.\n"},  // rbracket_r2
};
// From here to lbracket_r each token has one message and a code that no other entry of the group
// uses, so the code alone identifies the missing token.
const vl_syntax_message if_r = {2531, "'if' expected at the beginning of state dependent path declaration.\n"};
// Narrower than behaviour_msg::seq_block, which reports an error anywhere in the block.
const vl_syntax_message end_r = {2532, "'end' expected at the end of sequential block.\n"};
const vl_syntax_message initial_r = {2533, "'initial' expected at the beginning of UDP initial statement.\n"};
const vl_syntax_message rbrace_r = {2534, "'{' expected at the end of concatenation.\n"};
// Separate from behaviour_msg::conditional, 2591, which covers the statement as a whole.
const vl_syntax_message else_r = {2536, "'else' expected in conditional statement.\n"};
const vl_syntax_message endcase_r = {2537, "'end case' expected at the end of case statement.\n"};
// In Verilog '*>' makes a full connection, from every source bit to every destination bit, as in
// (a, b *> c). The parallel form with '=>' is par_arrow_r.
const vl_syntax_message full_arrow_r = {2538, "'*>' expected in path description.\n"};
const vl_syntax_message endfunction_r = {2539, "'endfunction' expected in function declaration.\n"};
const vl_syntax_message endtask_r = {2540, "'endtask' expected at the end of task declaration.\n"};
const vl_syntax_message join_r = {2541, "'join' expected at the end of parallel block.\n"};
// A parallel connection such as (a => b) joins bits one to one, so it is a different construct
// from the one in full_arrow_r and has its own code.
const vl_syntax_message par_arrow_r = {2542, "'=>' expected in path description.\n"};
const vl_syntax_message endprimitive_r = {2543, "'endprimitive' expected at the end of UDP declaration.\n"};
const vl_syntax_message pathpulse_r = {2545, "'pathpulse' expected at the beginning of pulse control specparam.\n"};
// Serves port lists. Missing commas elsewhere name their own list, as in expression_list below and
// behaviour_msg::identifier_list.
const vl_syntax_message comma_r = {2549, "',' expected in port list.\n"};
const vl_syntax_message lbracket_r = {2552, "'[' expected in edge control specifier before edge descriptor.\n"};

// Names neither a token nor a construct, so it tells the user least; a more exact entry is
// preferable wherever one fits.
const vl_syntax_message general = {2632, "General syntax error ocurred!\n"};
const vl_syntax_message module_keyword = {2501, "'module' or 'macromodule' expected.\n"};
// The port declaration as a whole; its missing '.' and '(' have the finer texts dot_r[1] and
// lparen_r[1].
const vl_syntax_message port = {2502, "Syntax error occured on port declaration.\n"};
const vl_syntax_message time_unit = {2503, "time unit is either 'PS' or 'US' or 'NS' or 'MS' or 'SEC'.\n"};
// Shares 2506 with param_assignment, so the text has to tell an override from an assignment.
const vl_syntax_message parameter_override = {2506, "Syntax error occured on parameter Overriding.\n"};
const vl_syntax_message param_assignment = {2506, "Syntax error occured on parameter assignment.\n"};
const vl_syntax_message near_expression = {2526, "Syntax error occured on near expression specification %s.\n"};
// The general text of four entries with the code 2528; the next three name the directive
// concerned.
const vl_syntax_message directive = {2528, "error in directive specification.\n"};
const vl_syntax_message line_directive = {2528, "error in line directive specification.\n"};
const vl_syntax_message timescale_directive = {2528, "error in time scale directive specification.\n"};
const vl_syntax_message unconnected_drive = {2528, "error in unconnected_drive directive specification.\n"};
// Verilog allows three forms here: data[11:8], data[8 +: 4] and data[11 -: 4] all select the same
// four bits of a vector numbered downwards. The code 2548 is that of colon_r, whose texts name a
// plain ':' alone.
const vl_syntax_message part_select = {2548, "':' or '+:' or '-:' expected in identifier's range specification.\n"};
// Reports the missing keyword; a missing '=' or ';' in the same statement has eq_r[1] or
// semi_r[3].
const vl_syntax_message defparam_missing = {2556, "Syntax error occured on parameter definition, 'defparam' is missing.\n"};
// Has the same code as parameter_decl, so both kinds of constant count as one error by code.
const vl_syntax_message localparam_decl = {2557, "Syntax error occured on localparam declaration.\n"};
const vl_syntax_message parameter_decl = {2557, "Syntax error occured on parameter declaration.\n"};
// Unlike the parameters, the three port directions have codes of their own, 2558 to 2560. A
// missing semicolon after them is semi_r[5], [6] or [7].
const vl_syntax_message input_decl = {2558, "Syntax error occured on input declaration.\n"};
const vl_syntax_message output_decl = {2559, "Syntax error occured on output declaration.\n"};
const vl_syntax_message inout_decl = {2560, "Syntax error occured on inout declaration.\n"};
const vl_syntax_message expression_list = {2627, "Syntax error occured on expression list. comma is missing.\n"};
const vl_syntax_message multiple_concat = {2628, "Syntax error occured on multiple conctenation. '[' is missing.\n"};
// Covers the opening parenthesis of a call; the closing one is rparen_r[27].
const vl_syntax_message function_call = {2629, "Syntax error occured on function call. '(' is missing.\n"};
const vl_syntax_message system_function = {2629, "Syntax error occured on system function call.\n"};
}  // namespace vl_msg
