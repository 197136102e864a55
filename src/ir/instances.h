// Instances of modules, primitives, gates and switches, and strengths.
#pragma once

#include "ir/layer.h"
#include "ir/list.h"
