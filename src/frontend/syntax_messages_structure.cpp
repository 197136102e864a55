/*
 * Defines the number and text pairs for errors in the structural rules, grouped into instances and
 * generate constructs, primitives, and specify blocks with their timing checks.
 * verilog_parser::syntax_error() takes such a pair and logs its code and text with the lexer's
 * current line and file. The texts hold no place for an argument, so they suit the overload that
 * takes the message alone. The header must come before the definitions: a const object at
 * namespace scope has internal linkage unless an earlier extern declaration makes it visible to
 * other translation units.
 */
#include "frontend/syntax_messages_structure.h"

// The texts are the parser's own and are reproduced as they have always read, spelling
// included.
namespace structure_msg {
// The line feed belongs to the text, here and in the other constants of this namespace, so code
// that prints one needs no line end of its own.
const vl_syntax_message gate_instance_list = {
    2576, "Syntax error occured on gate instance list, comma is missing.\n"};
const vl_syntax_message pull_strength = {2577, "Syntax error occured on gate instance, comma is missing.\n"};

const vl_syntax_message parameter_value = {2511, "Syntax error occured on parameter value assignment.\n"};
const vl_syntax_message generate_region = {2580, "Syntax error occured on generate instantiation.\n"};
const vl_syntax_message module_instance_list = {
    2580, "Syntax error occured on module instantiation, comma is missing.\n"};
// A missing '(' after an instance has its own number, 2581, while a missing comma between
// instances is reported as 2580.
const vl_syntax_message module_instance = {
    2581, "Syntax error occured on module instantiation, '(' is missing.\n"};
const vl_syntax_message named_connection_list = {
    2582, "Syntax error occured on named port connection specification , comma is missing.\n"};
// The wording says only "conditional statement"; that the rule belongs to a generate construct
// shows in the constant's name, not in what the user reads.
const vl_syntax_message generate_conditional = {2591, "Syntax error occured on conditional statement.\n"};
const vl_syntax_message generate_case = {2601, "Syntax error occured on case statement.\n"};
const vl_syntax_message generate_case_item = {2604, "Syntax error occured on case item. ':' is missing.\n"};
const vl_syntax_message generate_block = {2609, "Syntax error occured on block of statement.\n"};
// Carries the same number as generate_block, 2609, so a log searched by number finds both and only
// the text tells a loop from a block.
const vl_syntax_message generate_loop = {2609, "Syntax error occured on loop statement.\n"};
const vl_syntax_message port_map = {2627, "Syntax error occured on module instantiation port map.\n"};

// The hint names the closing keyword, since a body that runs on past its last row looks like a bad
// entry; combinational_body hints at the opening 'table' instead.
const vl_syntax_message sequential_body = {
    2513, "Syntax error occured on sequential body specification, possible miss of 'endtable'.\n"};
const vl_syntax_message edge_input = {2514, "Syntax error occured on input edge specification.\n"};
const vl_syntax_message next_state = {2515, "Syntax error occured on next state specification.\n"};
const vl_syntax_message identifier_list = {
    2583, "Syntax error occured on identifier list, comma is missing.\n"};
const vl_syntax_message combinational_body = {
    2584, "Syntax error occured on combinational body specification, possible miss of 'table'.\n"};
const vl_syntax_message edge_indicator = {
    2585, "Syntax error occured on edge indicator specification, '(' is missing.\n"};
const vl_syntax_message udp_instance_list = {
    2586, "Syntax error occured on UDP instance list, comma is missing.\n"};
const vl_syntax_message udp_instance = {2587, "Syntax error occured on UDP instantiation, comma is missing.\n"};
const vl_syntax_message sequential_entry = {
    2630, "Syntax error occured on sequential entry specification, ':' is missing.\n"};
const vl_syntax_message udp_declaration = {2733, "Syntax error occured on UDP declaration.\n"};

const vl_syntax_message pulse_control = {
    2517, "Syntax error occured on pulse control specification parameter.\n"};
// Names the two characters that the rule accepts rather than the construct being read, so it lacks
// the opening words that its neighbours share.
const vl_syntax_message polarity = {2518, "'+' or '-' is required.\n"};
const vl_syntax_message edge_identifier = {2519, "Syntax error occured on edge identifier specification.\n"};
const vl_syntax_message timing_check_event = {
    2520, "Syntax error occured on timing check event specification.\n"};
const vl_syntax_message controlled_event = {
    2521, "Syntax error occured on controlled timing check event specification.\n"};
const vl_syntax_message event_control = {
    2522, "Syntax error occured on timing check event control specification.\n"};
const vl_syntax_message edge_descriptor = {2523, "Syntax error occured on edge description.\n"};
const vl_syntax_message scalar_constant = {2524, "Invalid binary operator.\n"};
const vl_syntax_message specify_block = {2617, "Syntax error occured on specify block.\n"};
// In the run 2618 to 2625, this number and 2622 report a missing comma in a list; the other six
// report a missing '('.
const vl_syntax_message specparam_list = {
    2618, "Syntax error occured on specify parameter assignment list. comma is missing.\n"};
const vl_syntax_message parallel_path = {
    2619, "Syntax error occured on parallel path description. '(' is missing.\n"};
const vl_syntax_message full_path = {2620, "Syntax error occured on full path description. '(' is missing.\n"};
const vl_syntax_message path_delay = {
    2621, "Syntax error occured on path delay specification. '(' is missing.\n"};
const vl_syntax_message path_delay_list = {
    2622, "Syntax error occured on path delay expression list. comma is missing.\n"};
const vl_syntax_message parallel_edge_path = {
    2623, "Syntax error occured on parallel edge sensitive path description. '(' is missing.\n"};
const vl_syntax_message full_edge_path = {
    2624, "Syntax error occured on full edge sensitive path description. '(' is missing.\n"};
const vl_syntax_message state_dependent_paren = {
    2625, "Syntax error occured on state dependent path declaration. '(' is missing.\n"};
// The general report for this construct; the case of the absent '(' is split off as 2625 just
// above.
const vl_syntax_message state_dependent = {
    2626, "Syntax error occured on state dependent path declaration.\n"};
}  // namespace structure_msg
