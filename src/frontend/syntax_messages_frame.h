// Syntax-error messages of the source text, module, directive and expression rules and of
// the recovery symbols that stand for one expected token.
#pragma once

#include "frontend/syntax_message.h"

namespace vl_msg {
// Recovery symbols: ';'
extern const vl_syntax_message semi_r[37];  // semi_r[1] .. semi_r[36]; [0] is unused
// '.', '=', ':', '(', ')', ']'
extern const vl_syntax_message dot_r[3];
extern const vl_syntax_message eq_r[10];
extern const vl_syntax_message colon_r[7];
extern const vl_syntax_message lparen_r[13];
extern const vl_syntax_message rparen_r[28];
extern const vl_syntax_message rbracket_r[3];
// Recovery symbols with a single occurrence.
extern const vl_syntax_message if_r, end_r, initial_r, rbrace_r, else_r, endcase_r, full_arrow_r,
    endfunction_r, endtask_r, join_r, par_arrow_r, endprimitive_r, pathpulse_r, comma_r,
    lbracket_r;

// Constructs.
extern const vl_syntax_message general;             // 2632 source text
extern const vl_syntax_message module_keyword;      // 2501
extern const vl_syntax_message port;                // 2502
extern const vl_syntax_message time_unit;           // 2503
extern const vl_syntax_message parameter_override;  // 2506
extern const vl_syntax_message param_assignment;    // 2506
extern const vl_syntax_message near_expression;     // 2526, a format taking the token text
extern const vl_syntax_message directive;           // 2528
extern const vl_syntax_message line_directive;      // 2528
extern const vl_syntax_message timescale_directive; // 2528
extern const vl_syntax_message unconnected_drive;   // 2528
extern const vl_syntax_message part_select;         // 2548
extern const vl_syntax_message defparam_missing;    // 2556
extern const vl_syntax_message localparam_decl;     // 2557
extern const vl_syntax_message parameter_decl;      // 2557
extern const vl_syntax_message input_decl;          // 2558
extern const vl_syntax_message output_decl;         // 2559
extern const vl_syntax_message inout_decl;          // 2560
extern const vl_syntax_message expression_list;     // 2627
extern const vl_syntax_message multiple_concat;     // 2628
extern const vl_syntax_message function_call;       // 2629
extern const vl_syntax_message system_function;     // 2629
}  // namespace vl_msg
