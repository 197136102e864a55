// The committed gate-model header is what its script writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

TEST(GateHeader, IsWhatTheScriptWrites) {
    const std::string root = std::string(LUMO_TESTS_DIR) + "/..";
    // The script writes the header to its standard output, which is read here without touching the
    // committed file.
    std::FILE* pipe = popen(("bash " + root + "/scripts/gen-lumo-gate.sh").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string generated;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) generated.append(buffer, n);
    // The exit status is checked before comparing, so a script that stopped halfway is reported as
    // failed, not as a difference.
    ASSERT_EQ(pclose(pipe), 0);
    std::ifstream committed(root + "/runtime/lumo_gate.h", std::ios::binary);
    std::stringstream text;
    text << committed.rdbuf();
    EXPECT_TRUE(text.str() == generated) << "runtime/lumo_gate.h differs from scripts/gen-lumo-gate.sh: regenerate it";
}

}  // namespace
