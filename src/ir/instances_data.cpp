// Data layer: instances of modules, primitives, gates and switches, and strengths.
#include "ir/layer_impl.h"
#include "ir/nodes.h"
