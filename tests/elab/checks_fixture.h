// Test helpers of the semantic checks: parse and elaborate a Verilog text, then run the
// checks from the design root and keep their log apart from that of elaboration.
#pragma once

#include <string>

#include "elab_fixture.h"

// A module with an input a and an output y, for the cases to instantiate.
#define SUB "module s(a, y); input a; output y; assign y = a; endmodule\n"

namespace checks_test {

class Checked {
public:
    explicit Checked(const std::string& text, bool check = true) : design(text) {
        if (check) log = run();
    }

    // Runs the checks again; returns their log.
    std::string run() {
        ErrorLogger logger;
        ErrorLogger* saved = errStream;
        errStream = &logger;
        ::testing::internal::CaptureStdout();
        if (design.root()) design.root()->semantic_chk();
        std::string out = ::testing::internal::GetCapturedStdout();
        errStream = saved;
        errors = logger.error_count;
        warnings = logger.warning_count;
        return out;
    }

    elab_test::Design design;
    std::string log;  // what the checks logged
    long errors = 0;
    long warnings = 0;
};

// A design and the whole log its checks must produce.
struct Case {
    const char* label;
    const char* text;
    const char* log;
    bool at_named_connection = false;  // a message stands at a named port connection
};

inline std::string case_name(const ::testing::TestParamInfo<Case>& info) { return info.param.label; }

// Gives named port connections that the parser left without a position that of their
// expression, which stands on the same line in the cases; returns whether any was missing.
inline bool stamp_named_connections(VIR* root) {
    bool missing = false;
    for (VIR* n : elab_test::find_all(root, [](VIR* x) { return vir_cast<VIR_ModuleInstantiation>(x) != nullptr; })) {
        auto* named = static_cast<VIR_ModuleInstantiation*>(n)->get_named_port_connections();
        if (!named) continue;
        for (VIR_PortDeclaration* p : *named) {
            VIR* at = p->get_port_exp();
            if (p->get_line_number() != 0 || !at || !at->get_file_name()) continue;
            Set_LineFileName(p, at->get_line_number(), at->get_file_name());
            missing = true;
        }
    }
    return missing;
}

// Parses, elaborates and checks the case's text and compares the whole log of the checks.
inline void expect_log(const Case& c) {
    Checked checked(c.text, false);
    ASSERT_EQ(checked.design.parse_errors, 0) << checked.design.parse_log;
    if (c.at_named_connection) stamp_named_connections(checked.design.root());
    checked.log = checked.run();
    EXPECT_EQ(checked.log, c.log) << "elaboration:\n" << checked.design.log;
}

}  // namespace checks_test
