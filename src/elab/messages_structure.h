// Texts and codes of the elaboration diagnostics of instances and primitives.
#pragma once

#include "elab/messages_core.h"

namespace elab_msg {
extern const Message port_count_mismatch;  // 2009
extern const Message recursive_instance;   // 2010
extern const Message port_range_mismatch;  // 2019, the port's name
}  // namespace elab_msg
