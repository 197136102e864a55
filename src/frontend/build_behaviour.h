// Node building for the behavioural rules of the Verilog grammar: net, register and variable
// declarations, strengths and delays, tasks and functions, continuous assignments, processes
// and statements. The grammar actions stay one line each; what takes a loop or moves children
// between nodes lives here.
//
// Ownership follows the node layer: a setter adopts the caller's reference, a value held by a
// second node takes one more reference, and a node a rule drops is released exactly once. A
// value that an error production left empty (null) is never shared or unwrapped.
#pragma once

#include "frontend/build_common.h"
#include "frontend/syntax_messages_behaviour.h"
#include "frontend/verilog_parser.h"
#include "ir/cast.h"
#include "ir/nodes.h"

// For an error rule that ends error recovery and drops the token the error was found on. At
// the end of the input there is no token to drop: recovery then goes on and the parse ends,
// where ending it would find the same error at the same end again and again.
#define BEHAVIOUR_RECOVER_AND_DROP()      \
    do {                                  \
        if (yychar != VL_YYEOF) {         \
            yyerrok;                      \
            yyclearin;                    \
        }                                 \
    } while (0)

namespace behaviour {

using Pos = SourcePos;
// The lexer's position at the reduction.
inline Pos here(const verilog_parser& p) { return Pos{p.line(), p.file()}; }
// The line a keyword rule carried up, in the current file.
inline Pos at_line(const verilog_parser& p, long line) { return Pos{int(line), p.file()}; }

// Logs a syntax error at a line carried up from a keyword instead of the current one.
void syntax_error_at(const verilog_parser& p, const vl_syntax_message& message, long line);

// The time unit in force, stamped into every delay position.
struct TimeUnit {
    int magnitude;
    VR_TimeBaseType base;
};
inline TimeUnit unit_in_force(const verilog_parser& p) {
    return TimeUnit{p.timescale_unit, p.timescale_unit_base};
}

// Fields that one declaration statement gives every name it declares. The first declaration
// takes the range, delay and strengths as they come; every later one shares them.
struct DeclParts {
    VR_NetType net_type = VR_NONE_NET;
    bool vectored = false;
    bool is_signed = false;
    VIR_Expression* msb = nullptr;
    VIR_Expression* lsb = nullptr;
    VIR_Delay3* delay = nullptr;
    VIR_DriveStrength* drvst = nullptr;
    VIR_ChargeStrength* chrgst = nullptr;
};

// The shared parts of a declaration statement from the values of its rule.
inline DeclParts decl_parts(long net_type, bool vectored, bool is_signed, VIR_Expression* msb,
                            VIR_Expression* lsb, VIR_Delay3* delay,
                            VIR_DriveStrength* drvst = nullptr, VIR_ChargeStrength* chrgst = nullptr) {
    DeclParts parts;
    parts.net_type = VR_NetType(net_type);
    parts.vectored = vectored;
    parts.is_signed = is_signed;
    parts.msb = msb;
    parts.lsb = lsb;
    parts.delay = delay;
    parts.drvst = drvst;
    parts.chrgst = chrgst;
    return parts;
}

using DeclList = VIR_List<VIR_Declaration>;
using RegIdList = VIR_List<VIR_RegisterIdentifier>;
using CAList = VIR_List<VIR_ContinuousAssignment>;
using CaseItems = VIR_List<VIR_CaseItem>;
using ExpList = VIR_List<VIR_Expression>;
using StList = VIR_List<VIR_Statement>;

using build::append;
using build::share;

// ---- declarations ----------------------------------------------------------------------
// One declaration per name, in list order; the name list node itself is deleted.
DeclList* net_declarations(RegIdList* names, const DeclParts& parts, Pos pos);
DeclList* storage_net_declarations(RegIdList* names, const DeclParts& parts, Pos pos);
DeclList* register_declarations(RegIdList* names, const DeclParts& parts, Pos pos);
DeclList* variable_declarations(RegIdList* names, VR_VariableType type, Pos pos);
DeclList* genvar_declarations(VIR_List<VIR_Identifier>* names, Pos pos);
// Completes the DrivingNetDeclaration nodes of a declaration with assignments.
DeclList* driving_net_declarations(DeclList* nets, const DeclParts& parts);

// A declared name: a copy of the identifier's text with its initial value and dimensions;
// the identifier node is destroyed.
VIR_RegisterIdentifier* register_identifier(VIR_Identifier* id, VIR_Expression* init,
                                            VIR_List<VIR_Range>* dims, Pos pos);
VIR_DrivingNetDeclaration* net_decl_assignment(VIR_Identifier* id, VIR_Expression* exp, Pos pos);

VIR_DriveStrength* drive_strength(VR_StrengthType value1, VR_StrengthType value2, Pos pos);
VIR_ChargeStrength* charge_strength(VR_ChargeType value, Pos pos);

// ---- delays ----------------------------------------------------------------------------
VIR_DelayControl* delay_control(VIR_Expression* v1, TimeUnit unit, Pos pos);
VIR_Delay2* delay2(VIR_Expression* v1, VIR_Expression* v2, TimeUnit unit, Pos pos);
VIR_Delay3* delay3(VIR_Expression* v1, VIR_Expression* v2, VIR_Expression* v3, TimeUnit unit,
                   Pos pos);
// The wider delay made from a narrower one, whose values it shares; the narrower is released.
VIR_Delay2* widen_to_delay2(VIR_DelayControl* narrow, TimeUnit unit, Pos pos);
VIR_Delay3* widen_to_delay3(VIR_Delay2* narrow, TimeUnit unit, Pos pos);
// A min:typ:max of one expression (tag 2) gives that expression; three values stay whole.
VIR_Expression* delay_value(VIR_Expression* mintypmax, int last_construct_tag);

// ---- tasks and functions ---------------------------------------------------------------
// Moves every element of `from` to the end of `into` and deletes the list node `from`.
DeclList* splice(DeclList* into, DeclList* from);

// The return of a function header: a range, or a type with no bounds.
struct ReturnSpec {
    VIR_Expression* msb;
    VIR_Expression* lsb;
    VR_ReturnType type;
};

VIR_FunctionDeclaration* function_declaration(bool is_automatic, bool is_signed, ReturnSpec ret,
                                              VIR_Identifier* name, DeclList* decls,
                                              VIR_Statement* body, Pos pos);
VIR_TaskDeclaration* task_declaration(bool is_automatic, VIR_Identifier* name, DeclList* decls,
                                      VIR_Statement* body, Pos pos);

// ---- continuous assignments and statements ---------------------------------------------
// A net assignment made from the temporary assignment of `variable_assignment`.
VIR_ContinuousAssignment* net_assignment(VIR_Assignment* temp, Pos pos);
// The list of an assign statement with its first assignment: the list is made first, then the
// assignment appended to it (so the list takes the lower node id).
VIR_List<VIR_ContinuousAssignment>* first_net_assignment(VIR_Assignment* temp, Pos pos);
// Gives every assignment of one assign statement its keyword line, the shared strength and
// delay, and the default net type in force.
VIR_List<VIR_ContinuousAssignment>* continuous_assign(VIR_List<VIR_ContinuousAssignment>* list,
                                                      Pos keyword, VIR_DriveStrength* drvst,
                                                      VIR_Delay3* delay, VR_NetType nettype);

VIR_ProceduralContinuousAssignment* procedural_assign(VR_ForceType type, VIR_Assignment* temp,
                                                      Pos pos);
VIR_ProceduralContinuousAssignment* procedural_release(VR_ForceType type, VIR_LValue* target,
                                                       Pos pos);

VIR_Always* always_construct(VIR_Statement* body, Pos keyword);
VIR_Initial* initial_construct(VIR_Statement* body, Pos keyword);

VIR_Identifier* identifier(const char* name, Pos pos);
// The reference a bare name stands for (unstamped when pos is null).
VIR_IdExpression* id_expression(VIR_Identifier* id, const Pos* pos);

// The value of `delay_or_event_control` is the one control node; these tell which it is.
inline VIR_DelayControl* delay_part(VIR* control) { return vir_cast<VIR_DelayControl>(control); }
inline VIR_EventControl* event_part(VIR* control) { return vir_cast<VIR_EventControl>(control); }

// r_exp: the count of a repeat control, or null.
VIR_BlockingAssignment* blocking_assignment(VIR_LValue* lval, VIR_DelayControl* dcontrol,
                                            VIR_EventControl* econtrol, VIR_Expression* exp,
                                            bool is_blocking, Pos pos, VIR_Expression* r_exp = nullptr);
VIR_ProceduralTimingControl* timing_control(VIR_DelayControl* dcontrol,
                                            VIR_EventControl* econtrol, VIR_Statement* st,
                                            Pos pos, VIR_Expression* r_exp = nullptr);
VIR_ConditionalStatement* conditional(VIR_Expression* cond, VIR_Statement* then_st,
                                      VIR_Statement* else_st, Pos pos);

VIR_EventControl* event_control(VIR_Expression* exp, bool wildcard, Pos pos);
// @name: the change of a plain name.
VIR_EventControl* event_on_name(VIR_Identifier* name, Pos pos);
VIR_EdgeEventControl* edge_event(VR_EdgeControlType edge, VIR_Expression* exp, Pos pos);
VIR_OREventControl* or_event(VIR_EventControl* left, VIR_EventControl* right, Pos pos);

VIR_CaseStatement* case_statement(VR_CaseType type, VIR_Expression* selector,
                                  VIR_List<VIR_CaseItem>* items, Pos pos);
// A labelled item, or the default item (is_default, no labels).
VIR_CaseItem* case_item(VIR_List<VIR_Expression>* labels, bool is_default, VIR_Statement* st, Pos pos);

VIR_LoopStatement* loop(VR_LoopType type, VIR_Expression* cond, VIR_Statement* st, Pos pos);
VIR_ForLoopStatement* for_loop(VIR_Assignment* init, VIR_Expression* cond, VIR_Assignment* iter,
                               VIR_Statement* st, Pos pos);
VIR_Assignment* variable_assignment(VIR_LValue* lval, VIR_Expression* exp, Pos pos);

VIR_WaitStatement* wait_statement(VIR_Expression* cond, VIR_Statement* st, Pos pos);
VIR_DisableStatement* disable_statement(VIR_LValue* target, Pos pos);
VIR_EventStatement* event_trigger(VIR_LValue* event, Pos pos);

VIR_BlockOfStatement* block(VR_BlockType type, VIR_Identifier* name, DeclList* decls,
                            VIR_List<VIR_Statement>* sts, Pos pos);

VIR_TaskEnable* task_enable(VIR_LValue* name, VIR_List<VIR_Expression>* params, Pos pos);
VIR_TaskEnable* system_task_enable(VIR_Identifier* name, VIR_List<VIR_Expression>* params,
                                   Pos pos);
// An empty argument of a system task: the not-connected marker (unstamped).
VIR_Expression* not_connected_argument();

}  // namespace behaviour
