/*
 * Supplies the code and text pairs for errors in declarations, tasks, functions, processes and
 * statements. It is plain constant data without functions: integers and string literals, so the
 * objects are ready before any dynamic initializer runs, and their texts live for the whole
 * program. Entries are grouped by subject, not by code, which is why 2507 follows 2575. Neither
 * the code nor the text is unique, so an entry is identified by both together or by its name.
 */
#include "frontend/syntax_messages_behaviour.h"

// The texts are the parser's own and are reproduced as they have always read.
namespace behaviour_msg {
const vl_syntax_message zero_strength = {
    2508, "zero strength is either 'supply0' or 'strong0' or 'pull0' or 'weak0'.\n"};
// Covers the strength word itself; the parentheses around it have their own texts,
// vl_msg::lparen_r[2] and vl_msg::rparen_r[5].
const vl_syntax_message charge_strength = {
    2509, "charge strength is either 'small' or 'medium' or 'large'.\n"};
const vl_syntax_message net_type = {2510, "net type is either 'wire' or 'tri' or 'large'.\n"};
// Concerns the declaration as a whole. A missing semicolon after it has a text of its own,
// vl_msg::semi_r[8], and the other declarations below follow the same split.
const vl_syntax_message time_declaration = {2561, "Syntax error occured on time declaration.\n"};
const vl_syntax_message net_declaration = {2562, "Syntax error occured on net declaration.\n"};
const vl_syntax_message net_decl_assignments = {
    2563, "Syntax error occured on list of net declaration and assignment, comma is missing.\n"};
const vl_syntax_message drive_strength = {
    2567, "Syntax error occured on drive strength specification, comma is missing.\n"};
// Names the opening parenthesis; a missing closing one is covered by vl_msg::rparen_r[2] to [4].
const vl_syntax_message delay = {
    2569, "Syntax error occured on delay specification, '(' is missing.\n"};
const vl_syntax_message reg_declaration = {2570, "Syntax error occured on register declaration.\n"};
const vl_syntax_message integer_declaration = {2571, "Syntax error occured on integer declaration.\n"};
const vl_syntax_message identifier_list = {
    2572, "Syntax error occured on list of identifiers, comma is missing.\n"};
const vl_syntax_message real_declaration = {
    2573, "Syntax error occured on real declaration, 'real' is missing.\n"};
const vl_syntax_message event_declaration = {2574, "Syntax error occured on event declaration.\n"};
const vl_syntax_message genvar_declaration = {2574, "Syntax error occured on genvar declaration.\n"};
const vl_syntax_message realtime_declaration = {
    2575, "Syntax error occured on real time declaration.\n"};

const vl_syntax_message type_specification = {2507, "Syntax error occured on type specification.\n"};
const vl_syntax_message function_declaration = {
    2565, "Syntax error occured on function declaration, 'function' is missing.\n"};
// This text and the next end without the full stop that their neighbours have; adding one would
// change the printed output.
const vl_syntax_message function_item = {2565, "Syntax error occured on function declaration\n"};
const vl_syntax_message function_block_item = {2565, "Syntax error occured on item declaration\n"};
const vl_syntax_message task_declaration = {
    2566, "Syntax error occured on task declaration, 'task' is missing.\n"};
const vl_syntax_message task_item = {2566, "Syntax error occured on task item declaration.\n"};

const vl_syntax_message event_expression = {
    2516, "Syntax error occured on event expression specification.\n"};
// A missing semicolon after a trigger is reported separately by vl_msg::semi_r[26].
const vl_syntax_message event_trigger = {
    2555, "Syntax error occured on event trigger specification.\n"};
const vl_syntax_message continuous_assign = {
    2588, "Syntax error occured on continuous assignment, possible miss of 'assign'.\n"};
const vl_syntax_message initial_statement = {
    2589, "Syntax error occured on initial statement, 'initial' is missing.\n"};
const vl_syntax_message always_statement = {2590, "Syntax error occured on always statement.\n"};
const vl_syntax_message conditional = {2591, "Syntax error occured on conditional statement.\n"};
const vl_syntax_message nonblocking = {
    2593, "Syntax error occured on non-blocking assignment. '=>' is missing.\n"};
// The four procedural entries from here on read the same, so the printed text does not tell
// assign, deassign, force and release apart.
const vl_syntax_message proc_assign = {
    2594, "Syntax error occured on procedural continuous assignment.\n"};
const vl_syntax_message proc_deassign = {
    2595, "Syntax error occured on procedural continuous assignment.\n"};
const vl_syntax_message proc_force = {
    2596, "Syntax error occured on procedural continuous assignment.\n"};
const vl_syntax_message proc_release = {
    2597, "Syntax error occured on procedural continuous assignment.\n"};
const vl_syntax_message event_control = {2599, "Syntax error occured on event control.\n"};
const vl_syntax_message case_statement = {2601, "Syntax error occured on case statement.\n"};
// A missing colon in a case item has this code of its own and not the 2548 of vl_msg::colon_r.
const vl_syntax_message case_item = {2604, "Syntax error occured on case item. ':' is missing.\n"};
// All four loop entries have one text. The more precise loop errors are in vl_msg: lparen_r[9] and
// rparen_r[15] for the parentheses, semi_r[28] and semi_r[29] for the semicolons.
const vl_syntax_message forever_loop = {2606, "Syntax error occured on loop statement.\n"};
const vl_syntax_message repeat_loop = {2607, "Syntax error occured on loop statement.\n"};
const vl_syntax_message while_loop = {2608, "Syntax error occured on loop statement.\n"};
const vl_syntax_message for_loop = {2609, "Syntax error occured on loop statement.\n"};
const vl_syntax_message disable = {2610, "Syntax error occured on disable statement.\n"};
const vl_syntax_message seq_block_name = {
    2611, "Syntax error occured on sequential block. ':' is missing.\n"};
// Concerns the block as a whole; a block that lacks its closing keyword has vl_msg::end_r, and a
// parallel block has vl_msg::join_r.
const vl_syntax_message seq_block = {2612, "Syntax error occured on sequential block.\n"};
const vl_syntax_message par_block_name = {
    2613, "Syntax error occured on parallel block. ':' is missing.\n"};
const vl_syntax_message par_block = {2614, "Syntax error occured on parallel block.\n"};
// The counterpart for the closing parenthesis is vl_msg::rparen_r[17].
const vl_syntax_message task_enable = {
    2615, "Syntax error occured on task enable. '(' is missing.\n"};
const vl_syntax_message system_task = {2629, "Syntax error occured on system task call.\n"};
const vl_syntax_message wait_statement = {2631, "Syntax error occured on wait statement.\n"};
// Differs from net_decl_assignments, 2563, which also reports a missing comma but in a list that
// declares the nets as well.
const vl_syntax_message net_assignments = {
    2736, "Syntax error occured on net assignment list. comma is missing.\n"};
}  // namespace behaviour_msg
