// Specify blocks, path declarations, specparams, pulse declarations and timing checks.
#pragma once

#include "ir/decls.h"
#include "ir/layer.h"
#include "ir/list.h"
#include "ir/statements.h"

class VIR_Expression;
class VIR_Identifier;
class VIR_LValue;
class VIR_MinTypMax;
class VIR_TimingCheckCondition;
class VIR_TimingCheckEvent;
class VIR_TimingCheckEventControl;

// ---- SpecifyItem (51): base of the items of a specify block; abstract, no fields ----------
class VIRBase_SpecifyItem : public VIR {
    VIR_DATA_LAYER(SpecifyItem)
    VIR_FIELDS()
};
class VIRCodeGen_SpecifyItem : public VIRBase_SpecifyItem {
public:
    VIR_SCALAR(VIRCodeGen_Block*, parent_block)  // the enclosing module's scope
};
class VIR2SystemC_SpecifyItem : public VIRCodeGen_SpecifyItem {
    VIR_GENERATORS
};
class VIR_SpecifyItem : public VIR2SystemC_SpecifyItem {
    VIR_CONCRETE_ABSTRACT(SpecifyItem)
};

// ---- PathDeclaration (52): a simple module path, parallel (=>) or full (*>) ----------------
class VIRBase_PathDeclaration : public VIR_SpecifyItem {
    VIR_DATA_LAYER(PathDeclaration)
    VIR_BOOL(is_parallel)
    VIR_LIST(VIR_LValue, input_terminals)
    VIR_LIST(VIR_LValue, output_terminals)
    VIR_ENUM(VR_UnaryBinaryOpType, polarity)  // VR_PLUS_UB, VR_MINUS_UB or VR_NONE_UNARY
    VIR_LIST(VIR_Expression, path_delays)     // 1, 2, 3, 6 or 12 values
    VIR_FIELDS(VIR_F(is_parallel) VIR_F(input_terminals) VIR_F(output_terminals) VIR_F(polarity)
                   VIR_F(path_delays))
};
class VIRCodeGen_PathDeclaration : public VIRBase_PathDeclaration {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_PathDeclaration : public VIRCodeGen_PathDeclaration {};
class VIR_PathDeclaration : public VIR2SystemC_PathDeclaration {
    VIR_CONCRETE(PathDeclaration)
};

// ---- ESPDeclaration (53): an edge-sensitive path with a data source -----------------------
class VIRBase_ESPDeclaration : public VIR_PathDeclaration {
    VIR_DATA_LAYER(ESPDeclaration)
    VIR_ENUM(VR_EdgeControlType, edge_id)
    VIR_NODE(VIR_Expression, data_source)
    VIR_FIELDS(VIR_F(edge_id) VIR_F(data_source))
};
class VIRCodeGen_ESPDeclaration : public VIRBase_ESPDeclaration {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_ESPDeclaration : public VIRCodeGen_ESPDeclaration {};
class VIR_ESPDeclaration : public VIR2SystemC_ESPDeclaration {
    VIR_CONCRETE(ESPDeclaration)
};

// ---- SDPDeclaration (54): a state-dependent path (if / ifnone) ----------------------------
// The edge fields it inherits describe an edge only for VR_IF_EDGE_SDPD.
class VIRBase_SDPDeclaration : public VIR_ESPDeclaration {
    VIR_DATA_LAYER(SDPDeclaration)
    VIR_NODE(VIR_Expression, condition)  // null for ifnone
    VIR_ENUM(VR_SDPDIfType, if_type)
    VIR_FIELDS(VIR_F(condition) VIR_F(if_type))
};
class VIRCodeGen_SDPDeclaration : public VIRBase_SDPDeclaration {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_SDPDeclaration : public VIRCodeGen_SDPDeclaration {};
class VIR_SDPDeclaration : public VIR2SystemC_SDPDeclaration {
    VIR_CONCRETE(SDPDeclaration)
};

// ---- SpecParamDeclaration (55): specparam with an optional range --------------------------
class VIRBase_SpecParamDeclaration : public VIR_SpecifyItem {
    VIR_DATA_LAYER(SpecParamDeclaration)
    VIR_LIST(VIR_Assignment, list_of_assign)  // plain assignments and pulse-control ones
    VIR_NODE(VIR_Expression, msb)
    VIR_NODE(VIR_Expression, lsb)
    VIR_FIELDS(VIR_F(list_of_assign) VIR_F(msb) VIR_F(lsb))
};
class VIRCodeGen_SpecParamDeclaration : public VIRBase_SpecParamDeclaration {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_SpecParamDeclaration : public VIRCodeGen_SpecParamDeclaration {
    VIR_GENERATORS
};
class VIR_SpecParamDeclaration : public VIR2SystemC_SpecParamDeclaration {
    VIR_CONCRETE(SpecParamDeclaration)
};

// ---- SystemTimingCheck (56): $setup, $hold, $width and the other checks --------------------
// For $width the threshold stands in both limit2 and constant, with a reference for each.
class VIRBase_SystemTimingCheck : public VIR_SpecifyItem {
    VIR_DATA_LAYER(SystemTimingCheck)
    VIR_ENUM(VR_SystemTimingType, st_type)
    VIR_NODE(VIR_TimingCheckEvent, event1)
    VIR_NODE(VIR_TimingCheckEvent, event2)  // null for $period and $width
    VIR_NODE(VIR_Expression, limit1)
    VIR_NODE(VIR_Expression, limit2)
    VIR_NODE(VIR_Expression, constant)
    VIR_NODE(VIR_Identifier, notify_reg)  // null when absent or left empty
    VIR_FIELDS(VIR_F(st_type) VIR_F(event1) VIR_F(event2) VIR_F(limit1) VIR_F(limit2)
                   VIR_F(constant) VIR_F(notify_reg))
};
class VIRCodeGen_SystemTimingCheck : public VIRBase_SystemTimingCheck {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_SystemTimingCheck : public VIRCodeGen_SystemTimingCheck {
    VIR_GENERATORS
};
class VIR_SystemTimingCheck : public VIR2SystemC_SystemTimingCheck {
    VIR_CONCRETE(SystemTimingCheck)
};

// ---- PulseDeclaration (57): pulsestyle_onevent / _ondetect, (no)showcancelled -------------
class VIRBase_PulseDeclaration : public VIR_SpecifyItem {
    VIR_DATA_LAYER(PulseDeclaration)
    VIR_ENUM(VR_PulseType, pulse)
    VIR_LIST(VIR_LValue, output_terminals)
    VIR_FIELDS(VIR_F(pulse) VIR_F(output_terminals))
};
class VIRCodeGen_PulseDeclaration : public VIRBase_PulseDeclaration {
public:
    int prune() override;
};
class VIR2SystemC_PulseDeclaration : public VIRCodeGen_PulseDeclaration {};
class VIR_PulseDeclaration : public VIR2SystemC_PulseDeclaration {
    VIR_CONCRETE(PulseDeclaration)
};

// ---- PulseControlSpecParam (64): a pathpulse$ assignment; lval and exp stay null ----------
class VIRBase_PulseControlSpecParam : public VIR_Assignment {
    VIR_DATA_LAYER(PulseControlSpecParam)
    VIR_NODE(VIR_MinTypMax, reject)
    VIR_NODE(VIR_MinTypMax, error)              // null when one value is written
    VIR_NODE(VIR_Expression, input_terminal)   // set only in the terminal-pair form
    VIR_NODE(VIR_Expression, output_terminal)
    VIR_FIELDS(VIR_F(reject) VIR_F(error) VIR_F(input_terminal) VIR_F(output_terminal))
};
class VIRCodeGen_PulseControlSpecParam : public VIRBase_PulseControlSpecParam {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_PulseControlSpecParam : public VIRCodeGen_PulseControlSpecParam {};
class VIR_PulseControlSpecParam : public VIR2SystemC_PulseControlSpecParam {
    VIR_CONCRETE(PulseControlSpecParam)
};

// ---- TimingCheck (81): base of the arguments of a timing check; abstract, no fields -------
class VIRBase_TimingCheck : public VIR {
    VIR_DATA_LAYER(TimingCheck)
    VIR_FIELDS()
};
class VIRCodeGen_TimingCheck : public VIRBase_TimingCheck {
public:
    VIR_SCALAR(VIRCodeGen_Block*, parent_block)  // the enclosing module's scope
};
class VIR2SystemC_TimingCheck : public VIRCodeGen_TimingCheck {
    VIR_GENERATORS
};
class VIR_TimingCheck : public VIR2SystemC_TimingCheck {
    VIR_CONCRETE_ABSTRACT(TimingCheck)
};

// ---- TimingCheckCondition (82): the condition after &&& ----------------------------------
class VIRBase_TimingCheckCondition : public VIR_TimingCheck {
    VIR_DATA_LAYER(TimingCheckCondition)
    VIR_ENUM(VR_TimingCheckOpType, op)
    VIR_NODE(VIR_Expression, left)
    VIR_ENUM(VR_ScalarConstantType, right)
    VIR_FIELDS(VIR_F(op) VIR_F(left) VIR_F(right))
};
class VIRCodeGen_TimingCheckCondition : public VIRBase_TimingCheckCondition {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_TimingCheckCondition : public VIRCodeGen_TimingCheckCondition {
    VIR_GENERATORS
};
class VIR_TimingCheckCondition : public VIR2SystemC_TimingCheckCondition {
    VIR_CONCRETE(TimingCheckCondition)
};

// ---- TimingCheckEvent (83): a reference or data event ------------------------------------
class VIRBase_TimingCheckEvent : public VIR_TimingCheck {
    VIR_DATA_LAYER(TimingCheckEvent)
    VIR_BOOL(is_controlled)
    VIR_NODE(VIR_TimingCheckEventControl, ev_control)  // or a TimingCheckEdgeControl
    VIR_NODE(VIR_LValue, terminal)
    VIR_NODE(VIR_TimingCheckCondition, condition)
    VIR_FIELDS(VIR_F(is_controlled) VIR_F(ev_control) VIR_F(terminal) VIR_F(condition))
};
class VIRCodeGen_TimingCheckEvent : public VIRBase_TimingCheckEvent {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_TimingCheckEvent : public VIRCodeGen_TimingCheckEvent {
    VIR_GENERATORS
};
class VIR_TimingCheckEvent : public VIR2SystemC_TimingCheckEvent {
    VIR_CONCRETE(TimingCheckEvent)
};

// ---- TimingCheckEventControl (84): posedge / negedge before a terminal ---------------------
class VIRBase_TimingCheckEventControl : public VIR_TimingCheck {
    VIR_DATA_LAYER(TimingCheckEventControl)
    VIR_ENUM(VR_EdgeControlType, edge)
    VIR_FIELDS(VIR_F(edge))
};
class VIRCodeGen_TimingCheckEventControl : public VIRBase_TimingCheckEventControl {};
class VIR2SystemC_TimingCheckEventControl : public VIRCodeGen_TimingCheckEventControl {
    VIR_GENERATORS
};
class VIR_TimingCheckEventControl : public VIR2SystemC_TimingCheckEventControl {
    VIR_CONCRETE(TimingCheckEventControl)
};

// ---- TimingCheckEdgeControl (85): edge [...] with one or two descriptors; edge stays none --
class VIRBase_TimingCheckEdgeControl : public VIR_TimingCheckEventControl {
    VIR_DATA_LAYER(TimingCheckEdgeControl)
    VIR_ENUM(VR_EdgeControlType, edge1)
    VIR_ENUM(VR_EdgeControlType, edge2)
    VIR_FIELDS(VIR_F(edge1) VIR_F(edge2))
};
class VIRCodeGen_TimingCheckEdgeControl : public VIRBase_TimingCheckEdgeControl {};
class VIR2SystemC_TimingCheckEdgeControl : public VIRCodeGen_TimingCheckEdgeControl {
    VIR_GENERATORS
};
class VIR_TimingCheckEdgeControl : public VIR2SystemC_TimingCheckEdgeControl {
    VIR_CONCRETE(TimingCheckEdgeControl)
};

// ---- SpecifyBlock (99): specify ... endspecify with at least one item ----------------------
class VIRBase_SpecifyBlock : public VIR_Tuple {
    VIR_DATA_LAYER(SpecifyBlock)
    VIR_LIST(VIR_SpecifyItem, items_list)
    VIR_FIELDS(VIR_F(items_list))
};
// Not a scope of its own: the block and its items use the enclosing module's scope. The
// block keeps a scope link of its own, beside any its tuple base carries.
class VIRCodeGen_SpecifyBlock : public VIRBase_SpecifyBlock {
public:
    VIR_SCALAR(VIRCodeGen_Block*, parent_block)

    // Gives every item the module's scope, then elaborates the items in order.
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_SpecifyBlock : public VIRCodeGen_SpecifyBlock {
    VIR_GENERATORS
};
class VIR_SpecifyBlock : public VIR2SystemC_SpecifyBlock {
    VIR_CONCRETE(SpecifyBlock)
};
