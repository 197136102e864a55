// Every node kind, family by family, in an order where each parent comes before its children.
#pragma once

#include "ir/decls.h"
#include "ir/udp.h"
#include "ir/expressions.h"
#include "ir/timing.h"
#include "ir/statements.h"
#include "ir/instances.h"
#include "ir/specify.h"
#include "ir/generate.h"
#include "ir/cast.h"
