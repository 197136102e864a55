/*
 * Checks the three functions that derive a folder, a preprocessed file name and a base name from
 * an input path, using a table of paths and one very long name.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "driver/names.h"

namespace {

TEST(NameRules, FolderPreprocessedAndBaseNames) {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // An input without a folder part is expected to yield the working directory, with a trailing
    // slash like the other folders.
    const std::string here = std::string(cwd) + "/";
    struct {
        const char* input;
        std::string folder, preprocessed, base;
    } cases[] = {
        {"top.v", here, "top.i", "top"},
        {"src/top.v", "src/", "src/top.i", "top"},
        {"/abs/dir/top.v", "/abs/dir/", "/abs/dir/top.i", "top"},
        {"c:top.v", "c:", "c:top.i", "top"},
        {"rel.d/top", "rel.d/", "rel.i", "rel"},
        {"top", here, "top.i", "top"},
        {"a.b.v", here, "a.b.i", "a.b"},
        {"a:b:c.v", "a:", "a:b:c.i", "c"},
        {"", here, ".i", ""},
    };
    for (const auto& c : cases) {
        // Adds the input path to a failure message, since the loop runs the same three checks for
        // each row.
        SCOPED_TRACE(c.input);
        EXPECT_EQ(extract_file_path(c.input), c.folder);
        EXPECT_EQ(preprocessed_file_name(c.input), c.preprocessed);
        EXPECT_EQ(base_file_name(c.input), c.base);
    }
}

// The 600-character folder and 400-character base name must come back whole.
TEST(NameRules, LongNamesAreNotTruncated) {
    std::string folder(600, 'd');
    std::string name = folder + "/" + std::string(400, 'n') + ".v";
    EXPECT_EQ(extract_file_path(name), folder + "/");
    EXPECT_EQ(base_file_name(name), std::string(400, 'n'));
}

}  // namespace
