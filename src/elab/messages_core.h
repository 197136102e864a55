// Texts and codes of the elaboration diagnostics of modules, declarations, names, blocks,
// tasks and functions. Each text holds at most one %s, filled by format_msg.
#pragma once

namespace elab_msg {
struct Message {
    int code;
    const char* text;
};
extern const Message reference_not_found;  // 2001, the name
extern const Message recursive_definition;  // 2002, the parameter (or declaration) defined through itself
extern const Message illegal_declaration;  // 2004, the item's name
extern const Message lvalue_required;      // 2011
extern const Message already_declared;     // 2106, the second declaration's name
}  // namespace elab_msg
