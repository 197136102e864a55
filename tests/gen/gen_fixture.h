// Test helpers of generation: an elaborated design from a Verilog text, and the text that one
// of its modules or nodes generates.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../elab/elab_fixture.h"
#include "driver/settings.h"

namespace gen_test {

using elab_test::Design;

// Runs a test body with the settings of some options; the driver's block is put back after.
class Options {
public:
    Options() : saved_(general_settings) { general_settings = &settings; }
    ~Options() { general_settings = saved_; }
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;
    GeneralSettings settings;

private:
    GeneralSettings* saved_;
};

// The class text of module `name`, as the design root asks for it.
inline std::string header_of(const Design& d, const std::string& name) {
    std::string out;
    VIR_ModuleDeclaration* m = d.module(name);
    EXPECT_NE(m, nullptr) << name;
    if (m) EXPECT_EQ(m->generate_h(out, VR_DEFAULT_GEN, 0, NULLStrList), 0);
    return out;
}

// The body-file text of module `name`, after its header text.
inline std::string body_of(const Design& d, const std::string& name) {
    std::string out;
    if (VIR_ModuleDeclaration* m = d.module(name)) EXPECT_EQ(m->generate_cpp(out, VR_DEFAULT_GEN, 0, NULLStrList), 0);
    return out;
}

}  // namespace gen_test
