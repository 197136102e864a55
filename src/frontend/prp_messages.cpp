/*
 * Defines the preprocessor's message texts; macro_not_found alone has a placeholder, filled
 * through format_msg with the macro use, while the other texts take no argument.
 */
#include "frontend/prp_messages.h"

namespace prp_msg {
const char* const macro_not_found = "preprocessing error, %s define not found.\n";
const char* const define_not_found = "preprocessing error, define not found.\n";
const char* const preprocessing_error = "Error in preprocessing stage.\n";
const char* const include_addressing = "Error in include file addressing.\n";
const char* const include_cannot_open = "Can not open include file.\n";
const char* const syntax_error = "syntax error\n";
}  // namespace prp_msg
