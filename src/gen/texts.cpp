#include "gen/texts.h"

namespace gen_text {

const char* const not_converted = "//VIR not converted!\n";
const char* const refusal_prefix = "VIR_";
const char* const refusal_suffix = " not converted!";

const char* const template_head = "\ntemplate<";
const char* const class_head = "\nSC_MODULE(";
const char* const class_head_end = ") \n{";
const char* const local_parameters = "\n\t//Local Parameters Declaration...\n";
const char* const interface_ports = "\n\t//Interface Ports...\n";
const char* const internal_signals = "\n\t//Internal Signals...\n";
const char* const static_variables = "\n\t//Variables of Tasks, Functions and Named Blocks...\n";
const char* const processes = "\n\t//Processes Declaration...\n";
const char* const tasks_functions = "\n\t//Tasks & Functions Declaration...\n";
const char* const instances = "\n\t//Instantiated Modules Object Declaration...\n";
const char* const nonblocking_processes = "\n\t//Nonblocking Processes Declaration...\n";
const char* const monitor_processes = "\n\t//Monitor Processes Declaration...\n";
const char* const temporary_signals = "\n\t//Local Temporary Signals...";
const char* const signal_handler_head = "\n\n\t//Signal Handler...\n\tvoid signal_handler() \n\t{\n";
const char* const signal_handler_end = "\t}\n";
const char* const signal_handler_registration = "\n\t\tSC_METHOD(signal_handler);\n";
const char* const constructor = "\n\t//Constructor Declaration...";
const char* const constructor_head = "\n\tSC_CTOR(";
const char* const first_initialiser = " :\n\t\t";
const char* const next_initialiser = " ,\n\t\t";
const char* const constructor_body = "\n\t{";
const char* const sensitive = "\t\tsensitive";
const char* const class_end = "\t}\n};\n";

const char* const banner_open = "/******************************************************************\n\t";
const char* const banner_from_h = ".h\n\tThis file is generated from ";
const char* const banner_from_cpp = ".cpp\n\tThis file is generated from ";
const char* const banner_by = ".v by LUMO\n";
const char* const banner_notices = "\tDo not edit: translate the Verilog source again instead.\n";
const char* const banner_close = "*******************************************************************/\n\n";
const char* const include_systemc = "#include \"systemc.h\"\n";
const char* const include_gate_models = "#include \"lumo_gate.h\"\n";
const char* const include_expression_helpers = "#include \"lumo_expr.h\"\n";

}  // namespace gen_text

namespace gen_text {
const char* const generating = "\tGenerating %s\n";
const char* const module_not_found = "\"%s\" module not found!\n";
const char* const file_written_twice = "%s is generated for two units: the later one replaces the earlier\n";
}  // namespace gen_text
