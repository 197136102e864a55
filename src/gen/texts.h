// Fixed texts of the generated SystemC: section comments, file frames and refusals.
#pragma once

namespace gen_text {

// What a node without generators of its own writes.
extern const char* const not_converted;
// "VIR_<Kind> not converted!" follows "#error " in the refusal of an untranslated kind.
extern const char* const refusal_prefix;
extern const char* const refusal_suffix;

// The module class (in the order the sections stand).
extern const char* const template_head;         // "\ntemplate<"
extern const char* const class_head;            // "\nSC_MODULE("
extern const char* const class_head_end;        // ") \n{"
extern const char* const local_parameters;      // section comments...
extern const char* const interface_ports;
extern const char* const internal_signals;
extern const char* const static_variables;
extern const char* const processes;
extern const char* const tasks_functions;
extern const char* const instances;
extern const char* const nonblocking_processes;
extern const char* const monitor_processes;
extern const char* const temporary_signals;
extern const char* const signal_handler_head;
extern const char* const signal_handler_end;
extern const char* const signal_handler_registration;
extern const char* const constructor;
extern const char* const constructor_head;      // "\n\tSC_CTOR("
extern const char* const first_initialiser;     // " :\n\t\t"
extern const char* const next_initialiser;      // " ,\n\t\t"
extern const char* const constructor_body;      // "\n\t{"
extern const char* const sensitive;             // "\t\tsensitive"
extern const char* const class_end;             // "\t}\n};\n"

// Generated files.
extern const char* const banner_open;
extern const char* const banner_from_h;
extern const char* const banner_from_cpp;
extern const char* const banner_by;
extern const char* const banner_notices;
extern const char* const banner_close;
extern const char* const include_systemc;
extern const char* const include_gate_models;
extern const char* const include_expression_helpers;

}  // namespace gen_text

namespace gen_text {
// Log messages of generation (format_msg formats, one %s).
extern const char* const generating;         // "\tGenerating %s\n"
extern const char* const module_not_found;   // "\"%s\" module not found!\n"
extern const char* const file_written_twice; // Warning: two units map to one file
}  // namespace gen_text
