#include "elab/messages_structure.h"

namespace elab_msg {
const Message port_count_mismatch = {2009, "Number of port connections is not matched!\n"};
}  // namespace elab_msg
