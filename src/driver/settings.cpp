#include "driver/settings.h"

#include <cstdio>
#include <cstring>

#include "driver/driver.h"
#include "driver/messages.h"

GeneralSettings* general_settings = nullptr;

void parse_arguments(GeneralSettings& s, int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!std::strcmp(a, "-d")) {
            s.honour_delays = false;
        } else if (!std::strcmp(a, "-n")) {
            s.shared_nb_processes = false;
        } else if (!std::strcmp(a, "-p")) {
            s.no_template_params = true;
        } else if (!std::strcmp(a, "-x")) {
            s.gen_xml = true;
        } else if (!std::strcmp(a, "-s")) {
            s.sem_check = true;
        } else if (!std::strcmp(a, "-m")) {
            if (i + 1 < argc) {  // a trailing -m is ignored
                s.top_module = argv[++i];
                s.gen_main = true;
            }
        } else if (a[0] == '-') {
            // unknown options are ignored silently
        } else {
            s.input_files.emplace_back(a);
            ++s.file_count;
        }
    }
}

static void print_usage() {
    for (const char* const* line = msg::usage; *line; ++line) std::printf("%s\n", *line);
}

int lumo_main(int argc, const char* const* argv) {
    std::printf(msg::banner_title, lumo_version);
    std::fputs(msg::banner_line, stdout);
    if (argc < 2) {
        print_usage();
        return -1;
    }
    general_settings = new GeneralSettings();
    parse_arguments(*general_settings, argc, argv);
    if (general_settings->file_count == 0) {
        // Nothing to translate: there is no folder for a report and no design.
        print_usage();
        delete general_settings;
        general_settings = nullptr;
        return -1;
    }
    start_application();
    return 0;
}
