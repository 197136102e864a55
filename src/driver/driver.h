// The run driver: the phases of one translation, in their order.
#pragma once

#include <string>
#include <vector>

class verilog_parser;
class verilog_lexer;

extern verilog_parser* global_parser;  // parser of the first input; its tree is the design
extern verilog_parser* parser;         // parser of the file being parsed
extern verilog_lexer* lexer;           // lexer of the file being parsed

void start_application();
void setup_report_file(const std::string& first_input);
// The front end over the inputs of a run, in order: preprocesses each (the macros of one
// reach the ones after it), then parses each into the design. False when it stopped the run
// (logged); syntax errors are logged and counted, not a stop.
bool read_inputs(const std::vector<std::string>& inputs);
// Preprocesses one input into its .i file; *directives (when given) tells whether the input
// carried out a directive of the preprocessor.
bool preprocess(const std::string& name, const std::string& folder, bool* directives = nullptr);
// Parses one input's .i file into the design. A header (an input of directives before further
// inputs) whose text holds nothing for the parser adds nothing and is no error.
bool syntax_analysis(const std::string& name, const std::string& folder, bool header = false);
bool prune();
bool generate_xml();
bool generate_systemc();
