// Delays and event controls.
#pragma once

#include "ir/layer.h"
#include "ir/list.h"

class VIR_Expression;

// The delays keep the time unit in force where they were written (magnitude and base). Those
// pairs take part in equality but are not dumped. A delay is stamped with the parser's time
// unit right after creation; until then it holds the unit used when no timescale directive is
// given, 1 ns.

// ---- DelayControl (87): a delay with one value ------------------------------------------
class VIRBase_DelayControl : public VIR {
    VIR_DATA_LAYER(DelayControl)
    VIR_NODE(VIR_Expression, delayval1)
    VIR_SCALAR_INIT(int, time_scale1, 1)
    VIR_SCALAR_INIT(VR_TimeBaseType, time_scale_base1, VR_NS_TB)
    VIR_FIELDS(VIR_F(delayval1) VIR_F(time_scale1) VIR_F(time_scale_base1))
    VIR_DUMPED_FIELDS(VIR_F(delayval1))
};
class VIRCodeGen_DelayControl : public VIRBase_DelayControl {
public:
    int prune() override;
    int semantic_chk() override;
    VIR_SCALAR(VIRCodeGen_Block*, parent_block)  // enclosing scope
};
class VIR2SystemC_DelayControl : public VIRCodeGen_DelayControl {
    VIR_GENERATORS
};
class VIR_DelayControl : public VIR2SystemC_DelayControl {
    VIR_CONCRETE(DelayControl)
};

// ---- Delay2 (88): up to two values (rise, fall) ------------------------------------------
class VIRBase_Delay2 : public VIR_DelayControl {
    VIR_DATA_LAYER(Delay2)
    VIR_NODE(VIR_Expression, delayval2)
    VIR_SCALAR_INIT(int, time_scale2, 1)
    VIR_SCALAR_INIT(VR_TimeBaseType, time_scale_base2, VR_NS_TB)
    VIR_FIELDS(VIR_F(delayval2) VIR_F(time_scale2) VIR_F(time_scale_base2))
    VIR_DUMPED_FIELDS(VIR_F(delayval2))
};
class VIRCodeGen_Delay2 : public VIRBase_Delay2 {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_Delay2 : public VIRCodeGen_Delay2 {
    VIR_GENERATORS
};
class VIR_Delay2 : public VIR2SystemC_Delay2 {
    VIR_CONCRETE(Delay2)
};

// ---- Delay3 (89): up to three values (rise, fall, turn-off) ------------------------------
class VIRBase_Delay3 : public VIR_Delay2 {
    VIR_DATA_LAYER(Delay3)
    VIR_NODE(VIR_Expression, delayval3)
    VIR_SCALAR_INIT(int, time_scale3, 1)
    VIR_SCALAR_INIT(VR_TimeBaseType, time_scale_base3, VR_NS_TB)
    VIR_FIELDS(VIR_F(delayval3) VIR_F(time_scale3) VIR_F(time_scale_base3))
    VIR_DUMPED_FIELDS(VIR_F(delayval3))
};
class VIRCodeGen_Delay3 : public VIRBase_Delay3 {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_Delay3 : public VIRCodeGen_Delay3 {
    VIR_GENERATORS
};
class VIR_Delay3 : public VIR2SystemC_Delay3 {
    VIR_CONCRETE(Delay3)
};

// ---- EventControl (90): a change of an expression, or the implicit @* ---------------------
class VIRBase_EventControl : public VIR {
    VIR_DATA_LAYER(EventControl)
    VIR_NODE(VIR_Expression, ev_exp)
    VIR_BOOL(is_wildcard)
    VIR_FIELDS(VIR_F(ev_exp) VIR_F(is_wildcard))
};
class VIRCodeGen_EventControl : public VIRBase_EventControl {
public:
    int prune() override;
    int semantic_chk() override;
    VIR_SCALAR(VIRCodeGen_Block*, parent_block)  // enclosing scope
    VIR_SCALAR(VIRCodeGen_Block*, module_ptr)  // enclosing module's scope
};
class VIR2SystemC_EventControl : public VIRCodeGen_EventControl {
    VIR_GENERATORS
};
class VIR_EventControl : public VIR2SystemC_EventControl {
    VIR_CONCRETE(EventControl)
};

// ---- EdgeEventControl (91): posedge or negedge of an expression ---------------------------
class VIRBase_EdgeEventControl : public VIR_EventControl {
    VIR_DATA_LAYER(EdgeEventControl)
    VIR_ENUM(VR_EdgeControlType, edge)
    VIR_FIELDS(VIR_F(edge))
};
class VIRCodeGen_EdgeEventControl : public VIRBase_EdgeEventControl {};
class VIR2SystemC_EdgeEventControl : public VIRCodeGen_EdgeEventControl {
    VIR_GENERATORS
};
class VIR_EdgeEventControl : public VIR2SystemC_EdgeEventControl {
    VIR_CONCRETE(EdgeEventControl)
};

// ---- OREventControl (92): two event controls joined by or or a comma ----------------------
class VIRBase_OREventControl : public VIR_EdgeEventControl {
    VIR_DATA_LAYER(OREventControl)
    VIR_NODE(VIR_EventControl, left)
    VIR_NODE(VIR_EventControl, right)
    VIR_FIELDS(VIR_F(left) VIR_F(right))
};
class VIRCodeGen_OREventControl : public VIRBase_OREventControl {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_OREventControl : public VIRCodeGen_OREventControl {
    VIR_GENERATORS
};
class VIR_OREventControl : public VIR2SystemC_OREventControl {
    VIR_CONCRETE(OREventControl)
};
