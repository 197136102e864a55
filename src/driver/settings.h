// The settings block: the run's only configuration, filled from the command line.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct GeneralSettings {
    std::string top_module;              // the name after -m; read only when gen_main is set
    bool gen_main = false;               // -m with a name: write the sc_main file
    bool no_template_params = false;     // -p: parameters as static const members
    bool gen_xml = false;                // -x: write the IR as XML
    bool sem_check = false;              // -s: run the semantic checks
    bool shared_nb_processes = true;     // cleared by -n
    bool honour_delays = true;           // cleared by -d
    int file_count = 0;
    std::vector<std::string> input_files;  // in command-line order; no fixed limit
};

extern GeneralSettings* general_settings;

// Reads the arguments (argv[1..argc-1]) into the block.
void parse_arguments(GeneralSettings& settings, int argc, const char* const* argv);

// The stack of the run's threads, in bytes: sized by the inputs, since trees are walked
// recursively and one expression can be as deep as its input is long.
std::size_t run_stack_size();

// The whole command: banner, usage, settings and the run. Returns the exit status.
int lumo_main(int argc, const char* const* argv);
