// Data layer: delays and event controls.
#include "ir/layer_impl.h"
#include "ir/nodes.h"
