/*
 * Adds instance and port diagnostics to the same namespace; only the port range text takes a name.
 */
#include "elab/messages_structure.h"

namespace elab_msg {
const Message port_count_mismatch = {2009, "Number of port connections is not matched!\n"};
const Message recursive_instance = {2010, "Recursive Instantiation not allowed!\n"};
const Message port_range_mismatch = {2019, "Range of port \"%s\" does not match its declaration!\n"};
}  // namespace elab_msg
