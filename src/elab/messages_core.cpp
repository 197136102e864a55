/*
 * Gives each core elaboration diagnostic its number and text; each text ends in its own newline,
 * and those about an item carry %s.
 */
#include "elab/messages_core.h"

namespace elab_msg {
const Message reference_not_found = {2001, "Identifier : %s reference is not found!\n"};
const Message recursive_definition = {2002, "Recursive definition of \"%s\"!\n"};
const Message illegal_declaration = {2004, "Illegal declaration of \"%s\"!\n"};
const Message lvalue_required = {2011, "LValue required!\n"};
const Message already_declared = {2106, " %s already has been declared in this scope.\n"};
}  // namespace elab_msg
