// Node building for the structural rules of the Verilog grammar: gate and switch instances,
// module instances and generate constructs, user-defined primitives and their instances,
// specify blocks and timing checks. The grammar actions stay one line each; what takes a loop,
// shares a node among several holders or moves children between nodes lives here.
//
// Ownership follows the node layer: a setter adopts the caller's reference, a value held by a
// second node takes one more reference, and a node a rule drops is released exactly once. A
// value that an error production left empty (null) is never shared or unwrapped.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "frontend/build_common.h"
#include "frontend/syntax_messages_structure.h"
#include "ir/nodes.h"

class verilog_parser;

namespace structure {

using Pos = SourcePos;  // the lexer's line and file at the reduction

using InstList = VIR_List<VIR_Instantiation>;
using ExpList = VIR_List<VIR_Expression>;
using PortList = VIR_List<VIR_PortDeclaration>;
using DeclList = VIR_List<VIR_Declaration>;
using LValueList = VIR_List<VIR_LValue>;
using LevelList = VIR_List<VIR_LevelSymbol>;

using build::append;
using build::share;

// Releases a value a rule does not keep (a node list goes with its elements).
void drop(VIR* node);

// Moves every element of `from` to the end of `into` (made when there is none) and deletes
// the list node `from`.
DeclList* splice(DeclList* into, DeclList* from);

// ---- gate and switch instances ---------------------------------------------------------
// What every instance of a statement gets from its own text: its name and its array range.
struct InstanceHead {
    VIR_Identifier* label;
    VIR_Expression* msb;
    VIR_Expression* lsb;
};

VIR_Instantiation* n_input_gate(InstanceHead head, VIR_Expression* output, ExpList* inputs, Pos pos);
// The last terminal is the input, the others the outputs.
VIR_Instantiation* n_output_gate(InstanceHead head, ExpList* terminals, Pos pos);
VIR_Instantiation* enable_gate(InstanceHead head, VIR_Expression* output, VIR_Expression* input,
                               VIR_Expression* enable, Pos pos);
VIR_Instantiation* mos_switch(InstanceHead head, VIR_Expression* output, VIR_Expression* input,
                              VIR_Expression* enable, Pos pos);
VIR_Instantiation* pass_switch(InstanceHead head, VIR_Expression* inout1, VIR_Expression* inout2,
                               Pos pos);
VIR_Instantiation* pass_enable_switch(InstanceHead head, VIR_Expression* inout1,
                                      VIR_Expression* inout2, VIR_Expression* enable, Pos pos);
VIR_Instantiation* cmos_switch(InstanceHead head, VIR_Expression* output, VIR_Expression* input,
                               VIR_Expression* ncontrol, VIR_Expression* pcontrol, Pos pos);
VIR_Instantiation* pull_gate(InstanceHead head, VIR_Expression* output, Pos pos);
VIR_PullStrength* pull_strength(VR_StrengthType value1, VR_StrengthType value2, bool is_up, Pos pos);

// Gives every instance of one gate statement the gate type, the strength and delay (the first
// instance takes them as they come, every later one shares them) and the default net type in
// force. Strength or delay go only to the kinds that have such a field.
InstList* gate_statement(InstList* list, VR_GateSwType type, VIR_DriveStrength* drvst, VIR* delay,
                         VR_NetType nettype);
// The same for pullup and pulldown, which keep the gate type they were made with.
InstList* pull_statement(InstList* list, VIR_DriveStrength* strength, bool is_up,
                         VR_NetType nettype);

// ---- module instances ------------------------------------------------------------------
// One instance of a module instantiation statement, until the statement makes its node.
struct ModuleInstanceRec {
    ExpList* ordered;
    PortList* named;
    VIR_Identifier* label;
    VIR_Expression* msb;
    VIR_Expression* lsb;
};
using ModuleInstanceRecs = std::vector<ModuleInstanceRec>;

ModuleInstanceRecs* add_module_instance(ModuleInstanceRecs* recs, const ModuleInstanceRec& rec);
// Releases what one record holds (an instance that is left out).
void drop_module_instance(const ModuleInstanceRec& rec);
// Releases what the records hold and the array itself (a statement that is never completed).
void drop_module_instances(ModuleInstanceRecs* recs);
// One ModuleInstantiation per record. The instances share one new identifier with the module's
// name; the first instance keeps the parameter lists, every later one gets lists of its own
// over the same (shared) values. `module_name` and `recs` are consumed.
InstList* module_instantiation(VIR_Identifier* module_name, ExpList* values, PortList* names,
                               ModuleInstanceRecs* recs, VR_NetType nettype, Pos pos);
// The expression of an empty connection (unstamped).
VIR_Expression* not_connected();
// True for the text of a token before which an ordered connection may be left empty: ',' and
// ')' (`m u1(a, , b);`, `m u1(a, );`).
inline bool ends_connection(const std::string& token_text) { return token_text == "," || token_text == ")"; }
// A named connection (unstamped); .name() connects the empty-connection expression.
VIR_PortDeclaration* named_connection(VIR_Identifier* name, VIR_Expression* exp, Pos pos);
VIR_PortDeclaration* named_empty_connection(VIR_Identifier* name, Pos pos);

// ---- generate constructs ---------------------------------------------------------------
VIR_GenerateInstantiation* generate_region(VIR_List<VIR>* items, Pos pos);
VIR_GenerateConditional* generate_if(VIR_Expression* cond, VIR* if_item, VIR* else_item, Pos pos);
VIR_GenerateLoop* generate_loop(VIR_Assignment* init, VIR_Expression* cond, VIR_Assignment* iter,
                                VIR_Identifier* blockid, VIR_List<VIR>* items, Pos pos);
VIR_GenerateBlock* generate_block(VIR_Identifier* blockid, VIR_List<VIR>* items, Pos pos);
VIR_GenerateCase* generate_case(VIR_Expression* selector, VIR_List<VIR_GenerateCaseItem>* items,
                                Pos pos);
VIR_GenerateCaseItem* generate_case_item(ExpList* exps, bool is_default, VIR* item, Pos pos);

// ---- user-defined primitives -----------------------------------------------------------
// One unstamped PortDeclaration per name; the identifier list node is deleted.
DeclList* udp_port_list(VIR_List<VIR_Identifier>* names);
// A primitive's output starts from the table's initial statement only: a starting value
// written with the output's declaration (output reg q = 1) is reported. Returns the list.
DeclList* udp_outputs_without_value(const verilog_parser& p, DeclList* outputs);
// The declaration, stamped with the line of its keyword. The first port is the output, the
// rest the inputs.
VIR_UDPDeclaration* udp_declaration(int keyword_line, VIR_Identifier* name, DeclList* ports,
                                    DeclList* port_declarations, VIR_UDPBodyDeclaration* body,
                                    Pos pos);
VIR_UDPCombinationalBody* combinational_body(VIR_List<VIR_CombinationalEntry>* entries, Pos pos);
VIR_UDPSequentialBody* sequential_body(VR_InitialValue init, VIR_List<VIR_SequentialEntry>* entries,
                                       Pos pos);
VIR_CombinationalEntry* combinational_entry(LevelList* inputs, VR_OutputSymbolType output, Pos pos);
VIR_SequentialEntry* level_entry(LevelList* inputs, VR_LevelSymbolType current,
                                 VR_OutputSymbolType next, Pos pos);
VIR_SequentialEntry* edge_entry(VIR_EdgeInput* inputs, VR_LevelSymbolType current,
                                VR_OutputSymbolType next, Pos pos);
// Appends one LevelSymbol node to the list (made when there is none).
LevelList* add_level_symbol(LevelList* list, VR_LevelSymbolType symbol, Pos pos);
VIR_EdgeInput* edge_input(LevelList* left, tag_Edge_Indicator_struct indicator, LevelList* right,
                          Pos pos);
// The edge that a parenthesised pair of levels stands for.
VR_EdgeSymbolType edge_of_levels(VR_LevelSymbolType first, VR_LevelSymbolType second);
// The indicator of a pair written as one number, (01) or (10); the number is released.
tag_Edge_Indicator_struct edge_of_number(VIR_Number* number);
// The value of a binary literal: whether its digits, read as a decimal integer, are non-zero.
// Any length of digits is read without overflow.
bool binary_literal_is_nonzero(const char* text);

// Gives every primitive instance of one statement the primitive's name, strength and delay
// (the first instance takes them as they come, every later one shares them).
InstList* udp_statement(InstList* list, VIR_Identifier* name, VIR_DriveStrength* drvst,
                        VIR_Delay2* delay);
// The delay of a primitive instance written as parameter values (#(3), #(2, 4)); more than two
// values are the parameter value assignment's syntax error, and no delay.
VIR_Delay2* delay_of_values(const verilog_parser& p, ExpList* values);
VIR_UDPInstantiation* udp_instance(InstanceHead head, VIR_Expression* output, ExpList* inputs, Pos pos);

// ---- specify blocks --------------------------------------------------------------------
// A path description, before it becomes a path declaration.
struct PathDesc {
    bool parallel;
    VR_UnaryBinaryOpType polarity;
    LValueList* inputs;
    LValueList* outputs;
    VIR_Expression* data_source;
    VR_EdgeControlType edge;
};

VIR_SpecifyBlock* specify_block(VIR_List<VIR_SpecifyItem>* items);
VIR_SpecParamDeclaration* specparam_declaration(VIR_Expression* msb, VIR_Expression* lsb,
                                                VIR_List<VIR_Assignment>* assigns, Pos pos);
VIR_Assignment* specparam_assignment(VIR_Identifier* name, VIR_Expression* exp, Pos pos);
// The specparam assignments end with a pulse control, which takes a ';' of its own.
bool ends_with_pulse_control(VIR* assignments);
VIR_PulseControlSpecParam* pulse_control(VIR_MinTypMax* reject, VIR_MinTypMax* error,
                                         VIR_Expression* input, VIR_Expression* output, Pos pos);
VIR_PulseDeclaration* pulse_declaration(VR_PulseType pulse, LValueList* terminals, Pos pos);
LValueList* single_terminal(VIR_LValue* terminal);
VIR_PathDeclaration* simple_path(const PathDesc& desc, ExpList* delays, Pos pos);
VIR_ESPDeclaration* edge_sensitive_path(const PathDesc& desc, ExpList* delays, Pos pos);
// State-dependent paths take over the fields of the inner path, which is then released.
VIR_SDPDeclaration* state_dependent_simple(VIR_Expression* cond, VIR_PathDeclaration* path, Pos pos);
VIR_SDPDeclaration* state_dependent_edge(VIR_Expression* cond, VIR_ESPDeclaration* path, Pos pos);
VIR_SDPDeclaration* state_dependent_ifnone(VIR_PathDeclaration* path, Pos pos);
// The delays of a path: a min:typ:max of one value gives that value, a triple stays whole.
ExpList* path_delays(std::initializer_list<VIR*> mintypmaxes);
// Releases values a rule does not keep.
void drop_all(std::initializer_list<VIR*> values);

VIR_SystemTimingCheck* timing_check(VR_SystemTimingType type, VIR_TimingCheckEvent* event1,
                                    VIR_TimingCheckEvent* event2, VIR_Expression* limit1,
                                    VIR_Expression* limit2, VIR_Identifier* notify, Pos pos);
// $width: the threshold stands as both limit2 and constant.
VIR_SystemTimingCheck* width_check(VIR_TimingCheckEvent* event, VIR_Expression* limit,
                                   VIR_Expression* threshold, VIR_Identifier* notify, Pos pos);
VIR_TimingCheckEvent* timing_check_event(VIR_TimingCheckEventControl* control, bool is_controlled,
                                         VIR_LValue* terminal, VIR_TimingCheckCondition* cond, Pos pos);
VIR_TimingCheckEventControl* event_edge(VR_EdgeControlType edge, Pos pos);
VIR_TimingCheckEdgeControl* edge_control(VR_EdgeControlType edge1, VR_EdgeControlType edge2, Pos pos);
VIR_TimingCheckCondition* timing_condition(VIR_Expression* left, VR_ScalarConstantType right,
                                           VR_TimingCheckOpType op, Pos pos);
// The comparison of a scalar timing-check condition by its operator code; false for an
// operator that is no equality test.
bool comparison_of(long op_code, VR_TimingCheckOpType* op);
// The condition written as an expression. The expression rules take a comparison with a
// scalar constant (en == 1'b1) whole, so such a comparison is read here as the scalar
// condition it is: its operand, the constant and the comparison; another operator before a
// scalar constant is reported (2518) and leaves the operand alone.
VIR_TimingCheckCondition* expression_condition(const verilog_parser& p, VIR_Expression* exp, Pos pos);

}  // namespace structure

// ---- shorthands of the grammar's actions (they name the parser `p` of the actions) -------
#define ST_POS (structure::Pos{p.line(), p.file()})
#define ST_GATE(v) static_cast<VR_GateSwType>((v).code)
#define ST_STRENGTH(v) static_cast<VR_StrengthType>((v).code)
#define ST_HEAD(id, range) (structure::InstanceHead{(id).node, (range).msb, (range).lsb})
#define ST_HEAD_NAMED(id) (structure::InstanceHead{(id).node, nullptr, nullptr})
#define ST_HEAD_NONE (structure::InstanceHead{nullptr, nullptr, nullptr})
#define ST_HEAD_UNNAMED(range) (structure::InstanceHead{nullptr, (range).msb, (range).lsb})
#define ST_DROP_RANGE(range) (vl_drop((range).msb), vl_drop((range).lsb))

// A module instance record in the words of a value; the array of records in its rec word.
#define ST_REC(v) (structure::ModuleInstanceRec{(v).node, (v).node1, (v).node2, (v).node3, (v).node4})
#define ST_SET_REC(r, ordered, named, label, msb, lsb) \
    ((r) = vl_value{}, (r).node = (ordered), (r).node1 = (named), (r).node2 = (label), (r).node3 = (msb), (r).node4 = (lsb))
#define ST_RECS(v) (static_cast<structure::ModuleInstanceRecs*>((v).rec))
#define ST_DROP_CONNECTIONS(v) (vl_drop((v).node), vl_drop((v).node1))
// True when the syntax error being recovered was found in the state right under `error`: no
// symbol was popped, so the error stands right where the rule's element begins. The engine's
// record of the last error place (state, depth, token) is asked with that state and depth.
#define ST_ERROR_FOUND_HERE() (p.repeated_error(yyssp[-1], static_cast<long>(yyssp - 1 - yyss)))

// Table symbols and edge indicators (level1, level2, edge).
#define ST_LEVEL(v) static_cast<VR_LevelSymbolType>((v).code)
#define ST_OUTPUT(v) static_cast<VR_OutputSymbolType>((v).code)
#define ST_EDGE(v)                                                                   \
    (tag_Edge_Indicator_struct{static_cast<VR_LevelSymbolType>((v).code),            \
                               static_cast<VR_LevelSymbolType>((v).code1),           \
                               static_cast<VR_EdgeSymbolType>((v).code2)})
#define ST_SET_EDGE(r, l1, l2, e) ((r) = vl_value{}, (r).code = (l1), (r).code1 = (l2), (r).code2 = (e))

// Path descriptions: inputs, outputs, data source, parallel, polarity, edge.
#define ST_SET_DESC(r, in, out, source, par, pol, e)                                       \
    ((r) = vl_value{}, (r).node = (in), (r).node1 = (out), (r).node2 = (source), (r).flag = (par), \
     (r).code = (pol), (r).code3 = (e))
#define ST_DESC(v)                                                                           \
    (structure::PathDesc{(v).flag, static_cast<VR_UnaryBinaryOpType>((v).code), (v).node, (v).node1, \
                         (v).node2, static_cast<VR_EdgeControlType>((v).code3)})
#define ST_PATH(r, path) ((r) = vl_value{}, (r).node = (path))
#define ST_EDGE_CONTROL(v) static_cast<VR_EdgeControlType>((v).code)

// Scalar timing-check conditions: expression, constant, comparison.
#define ST_SET_SCALAR(r, e, c, op) ((r) = vl_value{}, (r).node = (e), (r).code1 = (c), (r).code2 = (op))
#define ST_SCALAR(v) static_cast<VR_ScalarConstantType>((v).code1)
#define ST_TIMING_OP(v) static_cast<VR_TimingCheckOpType>((v).code2)
#define ST_SCALAR_CONST(v) static_cast<VR_ScalarConstantType>((v).code)
