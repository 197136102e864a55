// Specify blocks, path declarations, specparams, pulse declarations and timing checks.
#pragma once

#include "ir/layer.h"
#include "ir/list.h"
