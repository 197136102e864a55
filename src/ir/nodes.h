// Every node kind, family by family, in an order where each parent comes before its children.
#pragma once

#include "ir/decls.h"
#include "ir/expressions.h"
#include "ir/cast.h"
