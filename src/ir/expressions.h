// Expressions: operators, primaries, names with selects, literals and calls.
#pragma once

#include "ir/layer.h"
#include "ir/list.h"

// ---- Expression (23): base of every expression; abstract --------------------------------
class VIRBase_Expression : public VIR {
    VIR_DATA_LAYER(Expression)
    VIR_FIELDS()
};
class VIRCodeGen_Expression : public VIRBase_Expression {};
class VIR2SystemC_Expression : public VIRCodeGen_Expression {};
class VIR_Expression : public VIR2SystemC_Expression {
    VIR_CONCRETE_ABSTRACT(Expression)
};
