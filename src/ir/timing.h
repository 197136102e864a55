// Delays and event controls.
#pragma once

#include "ir/layer.h"
#include "ir/list.h"
