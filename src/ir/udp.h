// User-defined primitives: declarations, bodies, table entries, symbols and edge inputs.
#pragma once

#include "ir/layer.h"
#include "ir/list.h"
