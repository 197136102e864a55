// Data layer of the user-defined primitives: declarations, bodies, table entries, symbols and
// edge inputs.
#include "ir/layer_impl.h"
#include "ir/nodes.h"

// Nodes whose state lies entirely in their field list get their data layer from one macro line
// naming the parent class. EdgeInput spells its members out because its indicator is a plain
// struct outside that list, which comparing and saving must handle explicitly.
VIR_DATA_LAYER_IMPL(UDPBodyDeclaration, VIR_Declaration)
VIR_DATA_LAYER_IMPL(UDPCombinationalBody, VIR_UDPBodyDeclaration)
VIR_DATA_LAYER_IMPL(UDPSequentialBody, VIR_UDPBodyDeclaration)
VIR_DATA_LAYER_IMPL(UDPDeclaration, VIR_Declaration)
VIR_DATA_LAYER_IMPL(Entry, VIR)
VIR_DATA_LAYER_IMPL(CombinationalEntry, VIR_Entry)
VIR_DATA_LAYER_IMPL(SequentialEntry, VIR_Entry)
VIR_DATA_LAYER_IMPL(LevelSymbol, VIR_Entry)
VIR_DATA_LAYER_IMPL(UDPInstantiation, VIR_Instantiation)

// ---- EdgeInput: the lists go through the field list, the indicator is written by hand -------
VIRBase_EdgeInput::VIRBase_EdgeInput() {
    kind = LAYER_KIND;
}
VIRBase_EdgeInput::~VIRBase_EdgeInput() {
    vir_detail::release_layer(this);
}

bool VIRBase_EdgeInput::equal(const VIR& other) {
    // Sampled before equal_layer runs; if already set, the indicator comparison below is skipped.
    const bool in_cycle = equal_flag;
    bool r = vir_detail::equal_layer(this, other);
    // The kind test must precede the static_cast, which checks nothing itself.
    if (r && !in_cycle && vr_kind_derives(other.get_kind(), LAYER_KIND)) {
        const tag_Edge_Indicator_struct& o = static_cast<const VIRBase_EdgeInput&>(other).edge_indicator;
        // An edge letter and a pair with the same edge still differ, since the letter leaves both
        // levels at VR_NONE_LEVEL.
        r = edge_indicator.edge == o.edge && edge_indicator.level1 == o.level1 &&
            edge_indicator.level2 == o.level2;
    }
    return r && VIR_Tuple::equal(other);
}

void VIRBase_EdgeInput::save_parameters(FileBuffer* fb) {
    // The base's parameters go out before this class opens its own section.
    VIR_Tuple::save_parameters(fb);
    fb->BeginOfClass("VIRBase_EdgeInput");
    vir_detail::Saver<Self> s{this, fb};
    fields(s);
    fb->WriteTextToFile("edge_indicator_edge", &edge_indicator.edge, class_id,
                        vr_enum_traits<VR_EdgeSymbolType>::code);
    fb->WriteTextToFile("edge_indicator_level1", &edge_indicator.level1, class_id,
                        vr_enum_traits<VR_LevelSymbolType>::code);
    fb->WriteTextToFile("edge_indicator_level2", &edge_indicator.level2, class_id,
                        vr_enum_traits<VR_LevelSymbolType>::code);
    fb->EndOfClass();
}
