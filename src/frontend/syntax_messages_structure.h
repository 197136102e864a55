// Syntax-error codes and texts of the structural grammar rules: gate and switch instances,
// module instances and generate constructs, user-defined primitives, specify blocks and
// timing checks.
#pragma once

#include "frontend/syntax_message.h"

namespace structure_msg {
// Gate and switch instances.
extern const vl_syntax_message gate_instance_list;       // 2576
extern const vl_syntax_message pull_strength;            // 2577
// Module instances and generate constructs.
extern const vl_syntax_message parameter_value;          // 2511
// Not interchangeable with the next constant although both carry 2580: this text speaks of a
// generate instantiation and names no missing token, the other asks for a comma. Code that must
// tell them apart has to compare more than the number.
extern const vl_syntax_message generate_region;          // 2580
extern const vl_syntax_message module_instance_list;     // 2580
extern const vl_syntax_message module_instance;          // 2581
// Covers the separator between named connections; port_map below is the broader report for a port
// map and names no token.
extern const vl_syntax_message named_connection_list;    // 2582
extern const vl_syntax_message generate_conditional;     // 2591
extern const vl_syntax_message generate_case;            // 2601
extern const vl_syntax_message generate_case_item;       // 2604
extern const vl_syntax_message generate_block;           // 2609
extern const vl_syntax_message generate_loop;            // 2609
// The number 2627 is also that of vl_msg::expression_list, so it is not unique across the two
// message namespaces.
extern const vl_syntax_message port_map;                 // 2627
// User-defined primitives.
extern const vl_syntax_message sequential_body;          // 2513
extern const vl_syntax_message edge_input;               // 2514
extern const vl_syntax_message next_state;               // 2515
extern const vl_syntax_message identifier_list;          // 2583
// Paired with sequential_body, but the numbers are far apart: 2584 here and 2513 there.
extern const vl_syntax_message combinational_body;       // 2584
extern const vl_syntax_message edge_indicator;           // 2585
// This and the next constant both report a missing comma; 2586 is worded for the instance list and
// 2587 for the instantiation itself.
extern const vl_syntax_message udp_instance_list;        // 2586
extern const vl_syntax_message udp_instance;             // 2587
extern const vl_syntax_message sequential_entry;         // 2630
extern const vl_syntax_message udp_declaration;          // 2733
// Specify blocks and timing checks.
extern const vl_syntax_message pulse_control;            // 2517
extern const vl_syntax_message polarity;                 // 2518
extern const vl_syntax_message edge_identifier;          // 2519
extern const vl_syntax_message timing_check_event;       // 2520
extern const vl_syntax_message controlled_event;         // 2521
extern const vl_syntax_message event_control;            // 2522
extern const vl_syntax_message edge_descriptor;          // 2523
extern const vl_syntax_message scalar_constant;          // 2524
extern const vl_syntax_message specify_block;            // 2617
extern const vl_syntax_message specparam_list;           // 2618
// Parallel and full paths have separate constants, and each has an edge-sensitive counterpart
// further down: 2619 goes with 2623, and 2620 with 2624.
extern const vl_syntax_message parallel_path;            // 2619
extern const vl_syntax_message full_path;                // 2620
extern const vl_syntax_message path_delay;               // 2621
extern const vl_syntax_message path_delay_list;          // 2622
extern const vl_syntax_message parallel_edge_path;       // 2623
extern const vl_syntax_message full_edge_path;           // 2624
extern const vl_syntax_message state_dependent_paren;    // 2625
extern const vl_syntax_message state_dependent;          // 2626
}  // namespace structure_msg
