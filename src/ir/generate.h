// Generate constructs.
#pragma once

#include "ir/layer.h"
#include "ir/list.h"
