/*
 * Holds the texts the driver prints and fills one argument into those that name a file. The banner
 * title goes through printf with lumo_version, while format_msg does its own substitution and
 * never hands its format to printf.
 */
#include "driver/messages.h"

// The array size is part of the declaration in the header, so the text can have at most 19
// characters plus its terminator.
const char lumo_version[20] = "2007.04";

namespace msg {
const char* const banner_title = "lumo: Verilog to SystemC translator, version %s\n";
const char* const banner_line = "Translates Verilog (IEEE 1364) designs into SystemC (IEEE 1666) models.\n";
// The closing nullptr ends the loop that prints these lines; the empty string before it prints as
// a blank line.
const char* const usage[] = {
    "\nUsage: lumo [OPTIONS] <verilog-file-to-convert>",
    "\tOPTIONS can be one or more of the following:",
    "\t-d\t: to ignore delays",
    "\t-n\t: to put non-blocking statements in idividual processes",
    "\t-p\t: to ignore generate templated classes for passing parameters",
    "\t-m\t: to generate SystemC main file. Top module name must be",
    "\t\t  inserted after -m",
    "",
    nullptr,
};

const char* const preprocessing = "Preprocessing...\n";
const char* const compiling = "Compiling...\n";
const char* const elaborating = "Elaborating...\n";
const char* const semantic_checking = "Semantic Checking...\n";
const char* const generating_xml = "Generating XML...\n";
const char* const generating_systemc = "Generating SystemC...\n";

const char* const cannot_open = " can not open %s\n";
const char* const preprocessing_failed = " in Preprocessing stage of %s\n";
const char* const compiling_failed = " in compiling stage of %s\n";
const char* const cannot_create = "Can not create %s\n";
}  // namespace msg

std::string format_msg(const char* table_format, const std::string& arg) {
    std::string out;
    for (const char* p = table_format; *p; ++p) {
        // Reading p[1] stays in bounds because p[0] is not the terminator here. Inserted text is
        // not scanned again, so a "%s" inside arg stays as written.
        if (p[0] == '%' && p[1] == 's') {
            out += arg;
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}
