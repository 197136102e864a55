#include "driver/settings.h"

#include <pthread.h>
#include <sys/stat.h>

#include <algorithm>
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

// Trees, their elaboration and their release are walked recursively, and a single expression
// or statement chain can be as deep as its input is long: the run gets a stack sized by the
// inputs instead of the process's default, so a long chain does not overflow it.
// Sanitized builds pad every frame, so the same depth needs several times the room.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
static constexpr std::size_t stack_per_input_byte = 8192;
#else
static constexpr std::size_t stack_per_input_byte = 2048;
#endif

static std::size_t stack_for_inputs(const GeneralSettings& s) {
    std::size_t bytes = 0;
    for (const auto& name : s.input_files) {
        struct stat st;
        if (stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode)) bytes += static_cast<std::size_t>(st.st_size);
    }
    const std::size_t floor = std::size_t(256) << 20, ceiling = std::size_t(16) << 30;
    return std::min(ceiling, std::max(floor, bytes * stack_per_input_byte));
}

std::size_t run_stack_size() {
    return general_settings ? stack_for_inputs(*general_settings) : stack_for_inputs(GeneralSettings());
}

static void* run_application(void*) {
    start_application();
    return nullptr;
}

static void run_with_deep_stack() {
    pthread_attr_t attr;
    pthread_t worker;
    bool started = pthread_attr_init(&attr) == 0 &&
                   pthread_attr_setstacksize(&attr, run_stack_size()) == 0 &&
                   pthread_create(&worker, &attr, run_application, nullptr) == 0;
    pthread_attr_destroy(&attr);
    if (started)
        pthread_join(worker, nullptr);
    else
        start_application();  // no room for a larger stack: run on the process's own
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
    run_with_deep_stack();
    return 0;
}
