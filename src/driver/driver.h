// The run driver: the phases of one translation, in their order.
#pragma once

#include <string>

class verilog_parser;
class verilog_lexer;

extern verilog_parser* global_parser;  // parser of the first input; its tree is the design
extern verilog_parser* parser;         // parser of the file being parsed
extern verilog_lexer* lexer;           // lexer of the file being parsed

void start_application();
void setup_report_file(const std::string& first_input);
bool preprocess(const std::string& name, const std::string& folder);
bool syntax_analysis(const std::string& name, const std::string& folder);
bool prune();
bool generate_xml();
bool generate_systemc();
