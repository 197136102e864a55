// Data layer: user-defined primitives: declarations, bodies, table entries, symbols and edge inputs.
#include "ir/layer_impl.h"
#include "ir/nodes.h"
