// Diagnostics of the directive preprocessor: codes and texts.
#pragma once

namespace prp_msg {
enum : int {
    undefined_macro_code = 1001,
    syntax_code = 1002,
    include_code = 1003,
};

extern const char* const macro_not_found;       // "preprocessing error, %s define not found.\n"
extern const char* const define_not_found;      // "preprocessing error, define not found.\n"
extern const char* const preprocessing_error;   // "Error in preprocessing stage.\n"
extern const char* const include_addressing;    // "Error in include file addressing.\n"
extern const char* const include_cannot_open;   // "Can not open include file.\n"
extern const char* const syntax_error;          // the parser engine's line on standard error
}  // namespace prp_msg
