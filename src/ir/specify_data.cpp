// Data layer: specify blocks, path declarations, specparams, pulse declarations and timing checks.
#include "ir/layer_impl.h"
#include "ir/nodes.h"
