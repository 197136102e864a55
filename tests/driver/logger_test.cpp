/*
 * Checks what ErrorLogger prints, what it writes to its report, and how it counts lines by
 * severity. The tests share one sequence: Initialize opens the report, Logg emits lines, and Done
 * appends a summary built from the counters. Standard output is captured around the logging calls
 * and compared with exact text, and two tests also read the report back and expect the same bytes.
 * The last test holds a worker thread's lines in a DeferredLog and replays them later.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "driver/ErrorLogger.h"

namespace {

// Returns an empty string when the file can't be opened, so a report that was never written shows
// up as a text mismatch.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The severity is a plain int so that the table can also hold values without a severity name, such
// as 9 and -1.
struct LogCase {
    int severity;
    int code;
    int line;
    const char* file;
    const char* message;
    const char* expected;
};

class LoggerTest : public ::testing::Test {
protected:
    // One file per test and process: the tests of this suite run in parallel.
    std::string path = ::testing::TempDir() + "logger_test_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                       std::to_string(getpid()) + ".rpt";
    // The result of remove is ignored, so a test that creates no report passes through here as
    // well.
    void TearDown() override { std::remove(path.c_str()); }
};

// A full row reads severity, code, file, line, message: "Error 2551 top.v 12: syntax error". A
// zero code, null file or zero line drops out, and without a line there is no colon, which gives
// "Warning 100 top.vTypical". The row with percent signs requires file and message to be printed
// literally, not used as a format. Severities 9 and -1 print an empty label, like 0.
TEST_F(LoggerTest, LineLayoutMatchesOnStdoutAndReport) {
    const LogCase cases[] = {
        {0, 0, 0, nullptr, "Preprocessing...\n", " Preprocessing...\n"},
        {3, 0, 0, nullptr, " can not open x.v\n", "Error  can not open x.v\n"},
        {3, 2551, 12, "top.v", "syntax error\n", "Error 2551 top.v 12: syntax error\n"},
        {2, 0, 0, nullptr, "careful\n", "Warning careful\n"},
        {2, 100, 0, "top.v", "Typical\n", "Warning 100 top.vTypical\n"},
        {3, 0, 7, nullptr, "m\n", "Error  7: m\n"},
        {1, 5, 0, nullptr, "h\n", "Hint 5 h\n"},
        {4, 5, 0, nullptr, "f\n", "Fatal 5 f\n"},
        {0, 0, 0, "a%sb.v", "100%d done %n\n", " a%sb.v100%d done %n\n"},
        {9, 0, 0, nullptr, "odd\n", " odd\n"},
        {-1, 0, 0, nullptr, "odd\n", " odd\n"},
    };
    std::string expected;
    ErrorLogger logger;
    logger.Initialize(path.c_str());
    ::testing::internal::CaptureStdout();
    for (const auto& c : cases) {
        logger.Logg(static_cast<tag_Error_Severity>(c.severity), c.code, c.line, c.file, c.message);
        expected += c.expected;
    }
    logger.Done();
    std::string out = ::testing::internal::GetCapturedStdout();
    // Counted from the table: one row of severity 1, two of 2, three of 3 and one of 4. The rows
    // with 0, 9 and -1 add to no counter.
    expected += "1 Hint(s), 2 Warning(s), 3 Error(s), 1 Fatal Error(s), found.\n";
    EXPECT_EQ(out, expected);
    // Read after Done, so the report must already contain the summary line too.
    EXPECT_EQ(slurp(path), expected);
    EXPECT_EQ(rptFile, nullptr);
}

TEST_F(LoggerTest, SummaryNamesOnlyNonZeroCounters) {
    struct {
        int warnings, errors;
        const char* summary;
    } cases[] = {
        {0, 0, "Successfully done.\n"},
        {1, 2, "1 Warning(s), 2 Error(s), found.\n"},
        {0, 1, "1 Error(s), found.\n"},
    };
    for (const auto& c : cases) {
        // A fresh logger for each row starts the counters from zero; a shared one would carry the
        // warnings and errors of earlier rows into the next summary.
        ErrorLogger logger;
        logger.Initialize(path.c_str());
        ::testing::internal::CaptureStdout();
        logger.Logg(None, 0, 0, nullptr, "x\n");
        for (int i = 0; i < c.warnings; ++i) logger.Logg(Warning, 0, 0, nullptr, "w\n");
        for (int i = 0; i < c.errors; ++i) logger.Logg(Error, 0, 0, nullptr, "e\n");
        logger.Done();
        std::string out = ::testing::internal::GetCapturedStdout();
        // Must stop the test here: with shorter output the unsigned subtraction below would wrap
        // and substr would throw.
        ASSERT_GE(out.size(), std::string(c.summary).size());
        EXPECT_EQ(out.substr(out.size() - std::string(c.summary).size()), c.summary);
        EXPECT_EQ(logger.hint_count + logger.fatal_count, 0);
    }
}

TEST_F(LoggerTest, UnwritableReportStillLogsToStdout) {
    ErrorLogger logger;
    ::testing::internal::CaptureStderr();
    // The folder does not exist, so opening the report fails; the path has to be named on standard
    // error while logging carries on.
    logger.Initialize("/nonexistent-folder/lumo_report.rpt");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("/nonexistent-folder/lumo_report.rpt"), std::string::npos);
    ::testing::internal::CaptureStdout();
    logger.Logg(Error, 0, 0, nullptr, " x\n");
    logger.Done();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Error  x\n1 Error(s), found.\n");
}

// A generation worker's lines wait until the driver replays them: printed and counted then,
// in the order logged, after what the driver printed meanwhile.
TEST_F(LoggerTest, DeferredLinesPrintAndCountWhenReplayed) {
    ErrorLogger logger;
    logger.Initialize(path.c_str());
    DeferredLog kept;
    ::testing::internal::CaptureStdout();
    std::thread worker([&] {
        // Holding covers the worker's scope, so both lines go to kept instead of being printed or
        // counted.
        DeferredLog::Holding holding(kept);
        logger.Logg(Warning, 101, 4, "a.v", "late\n");
        logger.Logg(None, 0, 0, nullptr, "\tGenerating x.h\n");
    });
    // Joining first means that the worker has finished with kept before this thread reads it.
    worker.join();
    logger.Logg(None, 0, 0, nullptr, "now\n");
    EXPECT_EQ(logger.warning_count, 0);
    EXPECT_FALSE(kept.empty());
    kept.replay(logger);
    EXPECT_TRUE(kept.empty());
    EXPECT_EQ(logger.warning_count, 1);
    logger.Done();
    // The line logged after the join comes first, then the two kept lines in their own order; the
    // tab follows a space because severity None has an empty label.
    const std::string expected = " now\nWarning 101 a.v 4: late\n \tGenerating x.h\n1 Warning(s), found.\n";
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), expected);
    EXPECT_EQ(slurp(path), expected);
}

}  // namespace
