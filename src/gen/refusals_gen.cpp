// Constructs that are kept in the design but not translated: each writes a refusal line into
// the generated text, so that the C++ compiler that builds the model stops there. Strengths,
// specify items and timing checks write theirs after whatever their children write.
#include "gen/gen.h"
#include "ir/cast.h"
#include "ir/nodes.h"

#include <vector>

namespace {

// Both generators of a kind that refuses whatever it is asked, without looking at children.
#define GEN_REFUSED(Kind)                                                                   \
    int VIR2SystemC_##Kind::generate_h(std::string& out, int, int, VR_StringList&) {       \
        gen::refuse_kind(out, VR_Kind(vir_kinds::Kind));                                    \
        return 0;                                                                           \
    }                                                                                       \
    int VIR2SystemC_##Kind::generate_cpp(std::string& out, int, int, VR_StringList&) {     \
        gen::refuse_kind(out, VR_Kind(vir_kinds::Kind));                                    \
        return 0;                                                                           \
    }

// Both generators of a kind that writes nothing at all.
#define GEN_SILENT(Kind)                                                                     \
    int VIR2SystemC_##Kind::generate_h(std::string&, int, int, VR_StringList&) { return 0; } \
    int VIR2SystemC_##Kind::generate_cpp(std::string&, int, int, VR_StringList&) { return 0; }

// Asks each child (nulls skipped) for the same operation, mode and indentation, then writes
// the kind's refusal; a child's failure ends the call before the refusal.
int children_then_refuse(bool header, std::string& out, int mode, int indent,
                         const std::vector<VIR*>& children, VR_Kind kind) {
    for (VIR* child : children) {
        if (!child) continue;
        int r = header ? child->generate_h(out, mode, indent, gen::no_list())
                       : child->generate_cpp(out, mode, indent, gen::no_list());
        if (r) return r;
    }
    gen::refuse_kind(out, kind);
    return 0;
}

template <class T>
std::vector<VIR*> elements(VIR_List<T>* list) {
    std::vector<VIR*> v;
    if (list)
        for (std::size_t i = 0; i < list->size(); ++i) v.push_back((*list)[i]);
    return v;
}

// Both generators of a kind that visits the children CHILDREN (an expression over this node
// giving a std::vector<VIR*>) with indentation INDENT, then refuses.
#define GEN_CHILDREN_REFUSED(Kind, INDENT, CHILDREN)                                              \
    int VIR2SystemC_##Kind::generate_h(std::string& out, int mode, int indent, VR_StringList&) { \
        return children_then_refuse(true, out, mode, INDENT, CHILDREN, VR_Kind(vir_kinds::Kind)); \
    }                                                                                             \
    int VIR2SystemC_##Kind::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) { \
        return children_then_refuse(false, out, mode, INDENT, CHILDREN, VR_Kind(vir_kinds::Kind)); \
    }

}  // namespace

// Kinds whose nodes never exist on their own: what a derived kind without generators inherits.
GEN_REFUSED(Statement)
GEN_REFUSED(PrimaryExpression)
GEN_REFUSED(Tuple)
GEN_REFUSED(SpecifyItem)
GEN_REFUSED(Strength)
GEN_REFUSED(TimingCheck)

// Switches, pull gates and strengths.
GEN_REFUSED(CMOSSwitchInstantiation)
GEN_REFUSED(MOSSwitchInstantiation)
GEN_REFUSED(PassSwitchInstantiation)
GEN_REFUSED(PassEnSwitchInstantiation)
GEN_REFUSED(PullGateInstantiation)
GEN_REFUSED(ChargeStrength)
GEN_REFUSED(DriveStrength)
GEN_REFUSED(PullStrength)

// Generate constructs: only the construct that is an item of the module is ever asked.
GEN_REFUSED(GenerateInstantiation)
GEN_REFUSED(GenerateConditional)
GEN_REFUSED(GenerateLoop)
GEN_REFUSED(GenerateBlock)
GEN_REFUSED(GenerateCase)
GEN_SILENT(GenerateCaseItem)

// Timing-check parts without children.
GEN_REFUSED(TimingCheckEventControl)
GEN_REFUSED(TimingCheckEdgeControl)

// Genvars belong to generate constructs.
GEN_SILENT(GenvarDeclaration)

// Elaboration applies a defparam of a parameter of an instance of this module (u.P) to the
// instance. One that reaches further down (u.v.P) would give that inner instance a value of its
// own in this instance only, which the shared class of u's module cannot hold: it is refused.
int VIR2SystemC_DefParam::generate_h(std::string& out, int mode, int, VR_StringList&) {
    auto* head = vir_cast<VIR_IdExpression>(get_lval());
    auto* second = head ? vir_cast<VIR_IdExpression>(head->get_next()) : nullptr;
    if (mode != VR_DEFAULT_GEN || !second || !second->get_next()) return 0;
    std::string text = "defparam " + head->GetDottedName() + " sets a parameter inside instance " +
                       (head->get_id() && head->get_id()->get_name() ? head->get_id()->get_name() : "") +
                       ", which is not translated";
    gen::refuse(out, text.c_str());
    return 0;
}

int VIR2SystemC_DefParam::generate_cpp(std::string&, int, int, VR_StringList&) { return 0; }

// A dotted name's later parts first, then the refusal.
int VIR2SystemC_LValue::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    if (get_next())
        if (int r = get_next()->generate_h(out, mode, indent, gen::no_list())) return r;
    gen::refuse_kind(out, VR_LVALUE_KIND);
    return 0;
}
int VIR2SystemC_LValue::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) {
    if (get_next())
        if (int r = get_next()->generate_cpp(out, mode, indent, gen::no_list())) return r;
    gen::refuse_kind(out, VR_LVALUE_KIND);
    return 0;
}

// assign/deassign/force/release are refused where they stand in a body, but the passes before
// the text see their target (analysis, local copies) and their value (sensitivity) as any
// assignment's.
int VIR2SystemC_ProceduralContinuousAssignment::generate_h(std::string& out, int mode, int indent,
                                                           VR_StringList& strs) {
    if (mode == VR_ANALYSIS_GEN) return get_lval() ? get_lval()->generate_h(out, mode, indent, gen::no_list()) : 0;
    if (mode == VR_SENSITIVITY_GEN) return get_exp() ? get_exp()->generate_h(out, mode, indent, strs) : 0;
    gen::refuse_kind(out, VR_PROCEDURAL_CONTINUOUS_ASSIGNMENT_KIND);
    return 0;
}
int VIR2SystemC_ProceduralContinuousAssignment::generate_cpp(std::string& out, int mode, int indent,
                                                             VR_StringList& strs) {
    if (mode == VR_LOCAL_DECL_GEN) return get_lval() ? get_lval()->generate_cpp(out, mode, indent, strs) : 0;
    gen::refuse_kind(out, VR_PROCEDURAL_CONTINUOUS_ASSIGNMENT_KIND);
    return 0;
}

GEN_CHILDREN_REFUSED(SystemTimingCheck, indent,
                     (std::vector<VIR*>{get_event1(), get_event2(), get_limit1(), get_limit2(),
                                        get_constant(), get_notify_reg()}))
GEN_CHILDREN_REFUSED(TimingCheckCondition, indent, std::vector<VIR*>{get_left()})
GEN_CHILDREN_REFUSED(TimingCheckEvent, indent + 1,
                     (std::vector<VIR*>{get_ev_control(), get_terminal(), get_condition()}))
// Storage nets are never asked by the module; their own net text is not written.
GEN_CHILDREN_REFUSED(StorageNetDeclaration, indent, std::vector<VIR*>{get_chrgst()})

#undef GEN_CHILDREN_REFUSED

// A specparam declaration at module level is asked for its body text, as a specify block is:
// one line, its assignments unvisited.
int VIR2SystemC_SpecParamDeclaration::generate_h(std::string& out, int, int, VR_StringList&) {
    gen::refuse_kind(out, VR_SPECPARAM_DECLARATION_KIND);
    return 0;
}
int VIR2SystemC_SpecParamDeclaration::generate_cpp(std::string& out, int, int, VR_StringList&) {
    gen::refuse_kind(out, VR_SPECPARAM_DECLARATION_KIND);
    return 0;
}

// The module asks a specify block only for its body text: one line, the items unvisited.
int VIR2SystemC_SpecifyBlock::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    return children_then_refuse(true, out, mode, indent, elements(get_items_list()), VR_SPECIFY_BLOCK_KIND);
}
int VIR2SystemC_SpecifyBlock::generate_cpp(std::string& out, int, int, VR_StringList&) {
    gen::refuse(out, "SpecifyBlock is not supported.");
    return 0;
}
