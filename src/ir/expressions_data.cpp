// Data layer of the expressions.
#include <cstdlib>

#include "ir/layer_impl.h"
#include "ir/nodes.h"

// Defines constructor, destructor, equality and dump for the data layers of the expression kinds,
// each macro call naming the kind and its direct base. RealNumber spells these out because
// rawValue needs handling outside its listed fields.
VIR_DATA_LAYER_IMPL(Expression, VIR)
VIR_DATA_LAYER_IMPL(BinaryExpression, VIR_Expression)
VIR_DATA_LAYER_IMPL(PrimaryExpression, VIR_Expression)
VIR_DATA_LAYER_IMPL(FunctionCall, VIR_PrimaryExpression)
VIR_DATA_LAYER_IMPL(LValue, VIR_PrimaryExpression)
VIR_DATA_LAYER_IMPL(Concatenation, VIR_LValue)
VIR_DATA_LAYER_IMPL(IdExpression, VIR_LValue)
VIR_DATA_LAYER_IMPL(IdIndexed, VIR_IdExpression)
VIR_DATA_LAYER_IMPL(IdVectored, VIR_IdExpression)
VIR_DATA_LAYER_IMPL(MinTypMax, VIR_PrimaryExpression)
VIR_DATA_LAYER_IMPL(Number, VIR_PrimaryExpression)
VIR_DATA_LAYER_IMPL(StringExpression, VIR_Expression)
VIR_DATA_LAYER_IMPL(TrinaryExpression, VIR_Expression)
VIR_DATA_LAYER_IMPL(UnaryExpression, VIR_Expression)

// ---- RealNumber: rawValue is freed with the other texts but neither written nor compared -----
VIRBase_RealNumber::VIRBase_RealNumber() {
    // Bases are constructed first, so this overwrites any kind they stored.
    kind = LAYER_KIND;
}
VIRBase_RealNumber::~VIRBase_RealNumber() {
    vir_detail::release_layer(this);
    vir_free_text(rawValue);
    rawValue = nullptr;
}
bool VIRBase_RealNumber::equal(const VIR& other) {
    bool r = vir_detail::equal_layer(this, other);
    // The inherited number fields are compared only when this layer's own match.
    return r && VIR_Number::equal(other);
}
void VIRBase_RealNumber::save_parameters(FileBuffer* fb) {
    VIR_Number::save_parameters(fb);
    vir_detail::save_layer(this, fb, "VIRBase_RealNumber");
}
void VIRBase_RealNumber::set_rawValue(const char* value) {
    // Null keeps the old text, so this setter cannot clear it.
    if (!value) return;
    // Copying before freeing lets a caller pass this node's own rawValue.
    char* copy = vir_copy_text(value);
    vir_free_text(rawValue);
    rawValue = copy;
}
