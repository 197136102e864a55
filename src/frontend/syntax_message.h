// A syntax-error message of the Verilog grammar: its code and its exact text.
#pragma once

struct vl_syntax_message {
    int code;
    const char* text;  // the final text, line feed included; never used as a format
};
