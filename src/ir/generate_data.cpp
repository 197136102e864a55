// Data layer: generate constructs.
#include "ir/layer_impl.h"
#include "ir/nodes.h"
