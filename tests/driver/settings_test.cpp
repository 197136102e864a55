/*
 * Checks how parse_arguments turns a command line into GeneralSettings. A helper builds an
 * argument vector and returns the filled settings; one test compares them with a table of option
 * mixes, the other passes many long names.
 */
#include <gtest/gtest.h>

#include <vector>

#include "driver/settings.h"

namespace {

// Puts a program name in front, because the parser receives argv in the usual layout with the real
// arguments starting at index 1.
GeneralSettings parse(std::vector<const char*> args) {
    args.insert(args.begin(), "lumo");
    GeneralSettings s;
    parse_arguments(s, static_cast<int>(args.size()), args.data());
    return s;
}

// The option -m takes the next argument whatever it looks like: "-m -d top.v" sets the top module
// to "-d" and leaves delays on. With nothing after it, -m has no effect, and when repeated the
// last one wins. The unknown options -mx and -D are skipped, while an empty argument counts as an
// input.
TEST(Arguments, OptionsAndInputsInAnyOrder) {
    struct {
        std::vector<const char*> args;
        std::vector<std::string> inputs;
        bool gen_main;
        std::string top;
        bool delays, shared_nb, no_templates, xml, sem;
    } cases[] = {
        {{"top.v"}, {"top.v"}, false, "", true, true, false, false, false},
        {{"-mx", "top.v"}, {"top.v"}, false, "", true, true, false, false, false},
        {{"top.v", "-m"}, {"top.v"}, false, "", true, true, false, false, false},
        {{"-m", "-d", "top.v"}, {"top.v"}, true, "-d", true, true, false, false, false},
        {{"-m", "a", "-m", "b", "top.v"}, {"top.v"}, true, "b", true, true, false, false, false},
        {{"b.v", "-x", "a.v"}, {"b.v", "a.v"}, false, "", true, true, false, true, false},
        {{"-s", "top.v"}, {"top.v"}, false, "", true, true, false, false, true},
        {{"top.v", "-s"}, {"top.v"}, false, "", true, true, false, false, true},
        {{"-d", "-n", "-p", "-D", "x.v", ""}, {"x.v", ""}, false, "", false, false, true, false, false},
        {{"-d", "-d"}, {}, false, "", false, true, false, false, false},
    };
    for (const auto& c : cases) {
        GeneralSettings s = parse(c.args);
        EXPECT_EQ(s.input_files, c.inputs);
        EXPECT_EQ(s.file_count, static_cast<int>(c.inputs.size()));
        EXPECT_EQ(s.gen_main, c.gen_main);
        if (c.gen_main) {
            EXPECT_EQ(s.top_module, c.top);
        }
        EXPECT_EQ(s.honour_delays, c.delays);
        EXPECT_EQ(s.shared_nb_processes, c.shared_nb);
        EXPECT_EQ(s.no_template_params, c.no_templates);
        EXPECT_EQ(s.gen_xml, c.xml);
        EXPECT_EQ(s.sem_check, c.sem);
    }
}

TEST(Arguments, NoFixedLimits) {
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i) names.push_back(std::string(300, 'a' + i % 26) + ".v");
    std::vector<const char*> args;
    // The pointers refer to storage owned by names and top, so neither may change until parse has
    // returned.
    for (auto& n : names) args.push_back(n.c_str());
    std::string top(150, 't');
    args.push_back("-m");
    args.push_back(top.c_str());
    GeneralSettings s = parse(args);
    EXPECT_EQ(s.file_count, 60);
    EXPECT_EQ(s.input_files.back(), names.back());
    EXPECT_EQ(s.top_module, top);
}

}  // namespace
