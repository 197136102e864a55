/*
 * Writes a Verilog module whose single assignment adds 1 to itself 300,000 times over, passes it
 * to lumo_main inside the test process, and expects exit status 0 and the success line on the
 * captured standard output.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "driver/settings.h"

namespace {

// A single expression as long as its input: the run's recursive walks must not overflow.
TEST(DeepInput, LongOperatorChainTranslatesWithoutOverflow) {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(::testing::TempDir()) / ("deep_input_" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path file = dir / "deep.v";
    {
        // The inner scope closes the stream, so the whole text is flushed to disk before lumo_main
        // opens the file.
        std::ofstream out(file);
        out << "module m(y);\n output y;\n assign y = 1";
        for (int i = 0; i < 300000; ++i) out << "+1";
        out << ";\nendmodule\n";
    }
    std::string name = file.string();
    const char* argv[] = {"lumo", name.c_str()};
    ::testing::internal::CaptureStdout();
    int status = lumo_main(2, argv);
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("Successfully done."), std::string::npos) << out.substr(0, 2000);
    fs::remove_all(dir);
}

}  // namespace
