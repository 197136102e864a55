// Instances of modules, primitives, gates and switches, and strengths.
#pragma once

#include <string>

#include "ir/layer.h"
#include "ir/list.h"

class VIR_Delay2;
class VIR_Delay3;
class VIR_DriveStrength;
class VIR_Expression;
class VIR_IdExpression;
class VIR_Identifier;
class VIR_ModuleDeclaration;
class VIR_PortDeclaration;

// ---- Instantiation (38): base of every instance; abstract ---------------------------------
class VIRBase_Instantiation : public VIR {
    VIR_DATA_LAYER(Instantiation)
    VIR_NODE(VIR_Identifier, name)  // instantiated module or primitive; null for gates
    VIR_NODE(VIR_Expression, msb)   // instance-array range, null without one
    VIR_NODE(VIR_Expression, lsb)
    VIR_NODE(VIR_Identifier, label)  // the instance's own name
    VIR_FIELDS(VIR_F(name) VIR_F(msb) VIR_F(lsb) VIR_F(label))
};
class VIRCodeGen_Instantiation : public VIRBase_Instantiation {
public:
    VIR_SCALAR(VIRCodeGen_Block*, module_ptr)  // enclosing module's scope
    VR_NetType get_default_nettype() const { return default_nettype; }
    void set_default_nettype(VR_NetType t) { default_nettype = t; }
    VIR_SCALAR(VIRCodeGen_Block*, parent_block)  // enclosing scope

    // Binds the instantiated unit's name, elaborates the array range and the label, then
    // marks the instance elaborated and computes its module link.
    int prune() override;
    int semantic_chk() override;
    // module_ptr from parent_block, through blocks, tasks and functions.
    virtual void setup();
    // Declares a plain identifier that names nothing as a one-bit wire of the module.
    int resolve_default_declaration(VIR_IdExpression* e);

protected:
    // Gives a terminal or connection the instance's scope and elaborates it; with
    // `implicit_net` an undeclared plain identifier first becomes a wire, with
    // `scope_index` a bit-select's index gets the scope too.
    void prune_terminal(VIR_Expression* e, bool implicit_net, bool scope_index);

    VR_NetType default_nettype = VR_WIRE_NET;  // in force where the instance was parsed
};
class VIR2SystemC_Instantiation : public VIRCodeGen_Instantiation {};
class VIR_Instantiation : public VIR2SystemC_Instantiation {
    VIR_CONCRETE_ABSTRACT(Instantiation)
};

// ---- GateInstantiation (39): base of the built-in gates and switches; abstract -------------
class VIRBase_GateInstantiation : public VIR_Instantiation {
    VIR_DATA_LAYER(GateInstantiation)
    VIR_ENUM(VR_GateSwType, gstype)  // a pull gate keeps VR_AND_GS and uses is_up
    VIR_FIELDS(VIR_F(gstype))
};
class VIRCodeGen_GateInstantiation : public VIRBase_GateInstantiation {};
class VIR2SystemC_GateInstantiation : public VIRCodeGen_GateInstantiation {};
class VIR_GateInstantiation : public VIR2SystemC_GateInstantiation {
    VIR_CONCRETE_ABSTRACT(GateInstantiation)
};

// ---- CMOSSwitchInstantiation (40): cmos, rcmos --------------------------------------------
class VIRBase_CMOSSwitchInstantiation : public VIR_GateInstantiation {
    VIR_DATA_LAYER(CMOSSwitchInstantiation)
    VIR_NODE(VIR_Delay3, delay)
    VIR_NODE(VIR_Expression, output)
    VIR_NODE(VIR_Expression, input)
    VIR_NODE(VIR_Expression, ncontrol)
    VIR_NODE(VIR_Expression, pcontrol)
    VIR_FIELDS(VIR_F(delay) VIR_F(output) VIR_F(input) VIR_F(ncontrol) VIR_F(pcontrol))
};
class VIRCodeGen_CMOSSwitchInstantiation : public VIRBase_CMOSSwitchInstantiation {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_CMOSSwitchInstantiation : public VIRCodeGen_CMOSSwitchInstantiation {
    VIR_GENERATORS
};
class VIR_CMOSSwitchInstantiation : public VIR2SystemC_CMOSSwitchInstantiation {
    VIR_CONCRETE(CMOSSwitchInstantiation)
};

// ---- EnableGateInstantiation (41): bufif0, bufif1, notif0, notif1 -------------------------
class VIRBase_EnableGateInstantiation : public VIR_GateInstantiation {
    VIR_DATA_LAYER(EnableGateInstantiation)
    VIR_NODE(VIR_DriveStrength, drvst)
    VIR_NODE(VIR_Delay3, delay)
    VIR_NODE(VIR_Expression, output)
    VIR_NODE(VIR_Expression, input)
    VIR_NODE(VIR_Expression, enable)
    VIR_FIELDS(VIR_F(drvst) VIR_F(delay) VIR_F(output) VIR_F(input) VIR_F(enable))
};
class VIRCodeGen_EnableGateInstantiation : public VIRBase_EnableGateInstantiation {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_EnableGateInstantiation : public VIRCodeGen_EnableGateInstantiation {
    VIR_GENERATORS
public:
    std::string imp_text;  // member macro call
    std::string dec_text;  // constructor macro call
};
class VIR_EnableGateInstantiation : public VIR2SystemC_EnableGateInstantiation {
    VIR_CONCRETE(EnableGateInstantiation)
};

// ---- MOSSwitchInstantiation (42): nmos, pmos, rnmos, rpmos --------------------------------
class VIRBase_MOSSwitchInstantiation : public VIR_GateInstantiation {
    VIR_DATA_LAYER(MOSSwitchInstantiation)
    VIR_NODE(VIR_Delay3, delay)
    VIR_NODE(VIR_Expression, output)
    VIR_NODE(VIR_Expression, input)
    VIR_NODE(VIR_Expression, enable)
    VIR_FIELDS(VIR_F(delay) VIR_F(output) VIR_F(input) VIR_F(enable))
};
class VIRCodeGen_MOSSwitchInstantiation : public VIRBase_MOSSwitchInstantiation {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_MOSSwitchInstantiation : public VIRCodeGen_MOSSwitchInstantiation {
    VIR_GENERATORS
};
class VIR_MOSSwitchInstantiation : public VIR2SystemC_MOSSwitchInstantiation {
    VIR_CONCRETE(MOSSwitchInstantiation)
};

// ---- NInputGateInstantiation (43): and, nand, or, nor, xor, xnor --------------------------
class VIRBase_NInputGateInstantiation : public VIR_GateInstantiation {
    VIR_DATA_LAYER(NInputGateInstantiation)
    VIR_NODE(VIR_DriveStrength, drvst)
    VIR_NODE(VIR_Delay2, delay)
    VIR_NODE(VIR_Expression, output)        // first terminal
    VIR_LIST(VIR_Expression, inputs)        // the remaining terminals
    VIR_FIELDS(VIR_F(drvst) VIR_F(delay) VIR_F(output) VIR_F(inputs))
};
class VIRCodeGen_NInputGateInstantiation : public VIRBase_NInputGateInstantiation {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_NInputGateInstantiation : public VIRCodeGen_NInputGateInstantiation {
    VIR_GENERATORS
public:
    std::string dec_text;  // constructor macro call
    std::string imp_text;  // member macro call
};
class VIR_NInputGateInstantiation : public VIR2SystemC_NInputGateInstantiation {
    VIR_CONCRETE(NInputGateInstantiation)
};

// ---- NOutputGateInstantiation (44): buf, not ----------------------------------------------
class VIRBase_NOutputGateInstantiation : public VIR_GateInstantiation {
    VIR_DATA_LAYER(NOutputGateInstantiation)
    VIR_NODE(VIR_DriveStrength, drvst)
    VIR_NODE(VIR_Delay2, delay)
    VIR_LIST(VIR_Expression, outputs)  // all terminals but the last
    VIR_NODE(VIR_Expression, input)    // the last terminal
    VIR_FIELDS(VIR_F(drvst) VIR_F(delay) VIR_F(outputs) VIR_F(input))
};
class VIRCodeGen_NOutputGateInstantiation : public VIRBase_NOutputGateInstantiation {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_NOutputGateInstantiation : public VIRCodeGen_NOutputGateInstantiation {
    VIR_GENERATORS
public:
    std::string imp_text;  // member macro call
    std::string dec_text;  // constructor macro call
};
class VIR_NOutputGateInstantiation : public VIR2SystemC_NOutputGateInstantiation {
    VIR_CONCRETE(NOutputGateInstantiation)
};

// ---- PassSwitchInstantiation (45): tran, rtran --------------------------------------------
class VIRBase_PassSwitchInstantiation : public VIR_GateInstantiation {
    VIR_DATA_LAYER(PassSwitchInstantiation)
    VIR_NODE(VIR_Expression, inout1)
    VIR_NODE(VIR_Expression, inout2)
    VIR_FIELDS(VIR_F(inout1) VIR_F(inout2))
};
class VIRCodeGen_PassSwitchInstantiation : public VIRBase_PassSwitchInstantiation {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_PassSwitchInstantiation : public VIRCodeGen_PassSwitchInstantiation {
    VIR_GENERATORS
};
class VIR_PassSwitchInstantiation : public VIR2SystemC_PassSwitchInstantiation {
    VIR_CONCRETE(PassSwitchInstantiation)
};

// ---- PassEnSwitchInstantiation (46): tranif0, tranif1, rtranif0, rtranif1 -----------------
class VIRBase_PassEnSwitchInstantiation : public VIR_PassSwitchInstantiation {
    VIR_DATA_LAYER(PassEnSwitchInstantiation)
    VIR_NODE(VIR_Delay3, delay)
    VIR_NODE(VIR_Expression, enable)  // the third terminal
    VIR_FIELDS(VIR_F(delay) VIR_F(enable))
};
class VIRCodeGen_PassEnSwitchInstantiation : public VIRBase_PassEnSwitchInstantiation {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_PassEnSwitchInstantiation : public VIRCodeGen_PassEnSwitchInstantiation {
    VIR_GENERATORS
};
class VIR_PassEnSwitchInstantiation : public VIR2SystemC_PassEnSwitchInstantiation {
    VIR_CONCRETE(PassEnSwitchInstantiation)
};

// ---- PullGateInstantiation (47): pullup, pulldown -----------------------------------------
class VIRBase_PullGateInstantiation : public VIR_GateInstantiation {
    VIR_DATA_LAYER(PullGateInstantiation)
    VIR_NODE(VIR_DriveStrength, drvst)  // a PullStrength, or null
    VIR_NODE(VIR_Expression, output)
    VIR_BOOL(is_up)  // true for pullup
    VIR_FIELDS(VIR_F(drvst) VIR_F(output) VIR_F(is_up))
};
class VIRCodeGen_PullGateInstantiation : public VIRBase_PullGateInstantiation {
public:
    int prune() override;
    int semantic_chk() override;
};
class VIR2SystemC_PullGateInstantiation : public VIRCodeGen_PullGateInstantiation {
    VIR_GENERATORS
};
class VIR_PullGateInstantiation : public VIR2SystemC_PullGateInstantiation {
    VIR_CONCRETE(PullGateInstantiation)
};

// ---- ModuleInstantiation (48): a module instance (and, until elaboration, a primitive's) ---
// At most one of the two connection lists is set; the positional and the named parameter
// lists are alternatives too.
class VIRBase_ModuleInstantiation : public VIR_Instantiation {
    VIR_DATA_LAYER(ModuleInstantiation)
    VIR_LIST(VIR_Expression, parameter_values)
    VIR_LIST(VIR_Expression, ordered_port_connections)
    VIR_LIST(VIR_PortDeclaration, named_port_connections)
    VIR_LIST(VIR_PortDeclaration, parameter_names)  // named values, then defparam overrides
    VIR_FIELDS(VIR_F(parameter_values) VIR_F(ordered_port_connections)
                   VIR_F(named_port_connections) VIR_F(parameter_names))
};
class VIRCodeGen_ModuleInstantiation : public VIRBase_ModuleInstantiation {
public:
    VIR_SCALAR(VIR_ModuleDeclaration*, instantiated_module)  // bound module; not owned

    // Binds the module, elaborates parameter values and connections (declaring implicit
    // nets), then runs the base instance elaboration. Runs once.
    int prune() override;
    int semantic_chk() override;
    // Appends one parameter override (a defparam's) to parameter_names, elaborated in the
    // instance's scope; the list takes over the caller's reference.
    int add_named_port(VIR_PortDeclaration* p);
};
class VIR2SystemC_ModuleInstantiation : public VIRCodeGen_ModuleInstantiation {
    VIR_GENERATORS
};
class VIR_ModuleInstantiation : public VIR2SystemC_ModuleInstantiation {
    VIR_CONCRETE(ModuleInstantiation)
};

// ---- Strength (77): base of the strengths; abstract, no fields ----------------------------
class VIRBase_Strength : public VIR {
    VIR_DATA_LAYER(Strength)
    VIR_FIELDS()
};
class VIRCodeGen_Strength : public VIRBase_Strength {};
class VIR2SystemC_Strength : public VIRCodeGen_Strength {
    VIR_GENERATORS
};
class VIR_Strength : public VIR2SystemC_Strength {
    VIR_CONCRETE_ABSTRACT(Strength)
};

// ---- ChargeStrength (78): the charge of a trireg net --------------------------------------
class VIRBase_ChargeStrength : public VIR_Strength {
    VIR_DATA_LAYER(ChargeStrength)
    VIR_ENUM(VR_ChargeType, value)
    VIR_FIELDS(VIR_F(value))
};
class VIRCodeGen_ChargeStrength : public VIRBase_ChargeStrength {};
class VIR2SystemC_ChargeStrength : public VIRCodeGen_ChargeStrength {
    VIR_GENERATORS
};
class VIR_ChargeStrength : public VIR2SystemC_ChargeStrength {
    VIR_CONCRETE(ChargeStrength)
};

// ---- DriveStrength (79): a strength pair, in the order written (not sorted by level) -------
class VIRBase_DriveStrength : public VIR_Strength {
    VIR_DATA_LAYER(DriveStrength)
    VIR_ENUM(VR_StrengthType, value1)
    VIR_ENUM(VR_StrengthType, value2)
    VIR_FIELDS(VIR_F(value1) VIR_F(value2))
};
class VIRCodeGen_DriveStrength : public VIRBase_DriveStrength {};
class VIR2SystemC_DriveStrength : public VIRCodeGen_DriveStrength {
    VIR_GENERATORS
};
class VIR_DriveStrength : public VIR2SystemC_DriveStrength {
    VIR_CONCRETE(DriveStrength)
};

// ---- PullStrength (80): the strength of a pullup or pulldown statement --------------------
class VIRBase_PullStrength : public VIR_DriveStrength {
    VIR_DATA_LAYER(PullStrength)
    VIR_BOOL(is_up)
    VIR_FIELDS(VIR_F(is_up))
};
class VIRCodeGen_PullStrength : public VIRBase_PullStrength {};
class VIR2SystemC_PullStrength : public VIRCodeGen_PullStrength {
    VIR_GENERATORS
};
class VIR_PullStrength : public VIR2SystemC_PullStrength {
    VIR_CONCRETE(PullStrength)
};
