// Texts and codes of the elaboration diagnostics of instances and primitives.
#pragma once

#include "elab/messages_core.h"

namespace elab_msg {
extern const Message port_count_mismatch;  // 2009
}  // namespace elab_msg
