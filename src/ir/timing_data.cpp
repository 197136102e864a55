// Data layer: delays and event controls.
#include "ir/layer_impl.h"
#include "ir/nodes.h"

namespace {

// Writes one delay layer's class section with only its dumped fields.
template <class C>
void save_dumped_layer(C* self, FileBuffer* fb, const char* class_name) {
    fb->BeginOfClass(class_name);
    vir_detail::Saver<C> s{self, fb};
    C::dumped_fields(s);
    fb->EndOfClass();
}

}  // namespace

// A delay is stamped with the parser's time unit right after creation; until then it holds
// the unit used when no timescale directive is given, 1 ns.
#define DELAY_LAYER_IMPL(Kind, Parent, n)                                  \
    VIRBase_##Kind::VIRBase_##Kind() {                                     \
        kind = LAYER_KIND;                                                 \
        time_scale##n = 1;                                                 \
        time_scale_base##n = VR_NS_TB;                                     \
    }                                                                      \
    VIRBase_##Kind::~VIRBase_##Kind() { vir_detail::release_layer(this); } \
    bool VIRBase_##Kind::equal(const VIR& other) {                         \
        bool r = vir_detail::equal_layer(this, other);                     \
        return r && Parent::equal(other);                                  \
    }                                                                      \
    void VIRBase_##Kind::save_parameters(FileBuffer* fb) {                 \
        Parent::save_parameters(fb);                                       \
        save_dumped_layer(this, fb, "VIRBase_" #Kind);                     \
    }

DELAY_LAYER_IMPL(DelayControl, VIR, 1)
DELAY_LAYER_IMPL(Delay2, VIR_DelayControl, 2)
DELAY_LAYER_IMPL(Delay3, VIR_Delay2, 3)

VIR_DATA_LAYER_IMPL(EventControl, VIR)
VIR_DATA_LAYER_IMPL(EdgeEventControl, VIR_EventControl)
VIR_DATA_LAYER_IMPL(OREventControl, VIR_EdgeEventControl)
