// Whole designs elaborate without a message and leave every node linked.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "elab_fixture.h"

namespace {

using namespace elab_test;

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class CoreDesigns : public ::testing::TestWithParam<const char*> {};

TEST_P(CoreDesigns, ElaborateCleanlyAndFullyLinked) {
    std::string text = read(std::string(LUMO_TESTS_DIR) + "/" + GetParam());
    ASSERT_FALSE(text.empty()) << GetParam();
    Design d(text);
    ASSERT_EQ(d.parse_errors, 0) << d.parse_log;
    EXPECT_EQ(d.log, "");
    EXPECT_EQ(d.unlinked(), "");
}

INSTANTIATE_TEST_SUITE_P(Files, CoreDesigns,
                         ::testing::Values("elab/designs/behavioural.v", "elab/designs/structural.v",
                                           "../examples/counter.v"));

}  // namespace
