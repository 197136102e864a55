// Syntax-error codes and texts of the behavioural grammar rules: declarations, strengths and
// delays, tasks and functions, continuous assignments, processes and statements.
#pragma once

#include "frontend/syntax_message.h"

namespace behaviour_msg {
// Declarations, strengths and delays.
extern const vl_syntax_message zero_strength;          // 2508
// A const object at namespace scope is private to its source file unless it is declared extern.
// The source file must therefore include this header before its definitions, or other files could
// not link to them.
extern const vl_syntax_message charge_strength;        // 2509
extern const vl_syntax_message net_type;               // 2510
extern const vl_syntax_message time_declaration;       // 2561
extern const vl_syntax_message net_declaration;        // 2562
extern const vl_syntax_message net_decl_assignments;   // 2563
extern const vl_syntax_message drive_strength;         // 2567
extern const vl_syntax_message delay;                  // 2569
extern const vl_syntax_message reg_declaration;        // 2570
extern const vl_syntax_message integer_declaration;    // 2571
extern const vl_syntax_message identifier_list;        // 2572
extern const vl_syntax_message real_declaration;       // 2573
extern const vl_syntax_message event_declaration;      // 2574
// Has the same code as event_declaration, so a filter or count by code cannot separate the two;
// their texts can.
extern const vl_syntax_message genvar_declaration;     // 2574
extern const vl_syntax_message realtime_declaration;   // 2575
// Tasks and functions.
extern const vl_syntax_message type_specification;     // 2507
// The three function messages share 2565: the text tells whether the declaration, one of its items
// or an inner item declaration is meant.
extern const vl_syntax_message function_declaration;   // 2565
extern const vl_syntax_message function_item;          // 2565
extern const vl_syntax_message function_block_item;    // 2565
// The same arrangement as for functions: 2566 covers both the task and its items.
extern const vl_syntax_message task_declaration;       // 2566
extern const vl_syntax_message task_item;              // 2566
// Continuous assignments, processes and statements.
extern const vl_syntax_message event_expression;       // 2516
extern const vl_syntax_message event_trigger;          // 2555
extern const vl_syntax_message continuous_assign;      // 2588
extern const vl_syntax_message initial_statement;      // 2589
extern const vl_syntax_message always_statement;       // 2590
extern const vl_syntax_message conditional;            // 2591
extern const vl_syntax_message nonblocking;            // 2593
// Here the code is what matters: 2594 to 2597 differ while their texts are equal, so these four
// must not be merged.
extern const vl_syntax_message proc_assign;            // 2594
extern const vl_syntax_message proc_deassign;          // 2595
extern const vl_syntax_message proc_force;             // 2596
extern const vl_syntax_message proc_release;           // 2597
extern const vl_syntax_message event_control;          // 2599
extern const vl_syntax_message case_statement;         // 2601
extern const vl_syntax_message case_item;              // 2604
// As with the procedural assignments, only the codes 2606 to 2609 tell the kinds of loop apart.
extern const vl_syntax_message forever_loop;           // 2606
extern const vl_syntax_message repeat_loop;            // 2607
extern const vl_syntax_message while_loop;             // 2608
extern const vl_syntax_message for_loop;               // 2609
extern const vl_syntax_message disable;                // 2610
// Concerns the colon before a block's name; errors in the rest of the block have the next code,
// 2612.
extern const vl_syntax_message seq_block_name;         // 2611
extern const vl_syntax_message seq_block;              // 2612
extern const vl_syntax_message par_block_name;         // 2613
extern const vl_syntax_message par_block;              // 2614
extern const vl_syntax_message task_enable;            // 2615
// The code 2629 is also used by vl_msg::function_call and vl_msg::system_function, so it is not
// unique across the two namespaces.
extern const vl_syntax_message system_task;            // 2629
extern const vl_syntax_message wait_statement;         // 2631
extern const vl_syntax_message net_assignments;        // 2736
}  // namespace behaviour_msg
