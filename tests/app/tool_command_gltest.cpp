/*
 * Runs run_tool against a real offscreen GL context and checks its exit code, its two streams and
 * the files left on disk. The fixture probes for such a context before each test, so a machine
 * without one skips or fails up front instead of blaming the tools.
 */
#include "app/tool_command.h"
#include "platform/render/offscreen_context.h"
#include "support/platform/temp_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class ToolCommandOffscreen : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why_not;
        if (plat::offscreen_context::create(16, 16, why_not)) return;
        // With CI set a missing context counts as a failure, so these tests cannot drop out
        // unnoticed there. Both macros return from SetUp, and gtest then leaves the test body out.
        if (std::getenv("CI")) FAIL() << "offscreen GL does not start: " << why_not;
        GTEST_SKIP() << "offscreen GL does not start here: " << why_not;
    }
};

// With or without a display, the tools draw offscreen and say what they wrote.
TEST_F(ToolCommandOffscreen, AToolWritesItsFilesIntoTheDataFoldersResources) {
    test_support::temp_directory folder;
    // The second pass runs with the first one's file already in place, so it must cope with an
    // existing target.
    for (display_mode mode : {display_mode::window, display_mode::offscreen}) {
        launch_options options;
        options.mode = mode;
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(run_tool({tool_kind::primitives}, options, folder.path(), out, err), 0) << err.str();
        EXPECT_EQ(out.str(), "1 files written into " + (folder.path() / "Resources").string() + "\n");
        EXPECT_TRUE(fs::is_regular_file(folder.path() / "Resources" / "renderprimitives.png"));
    }
}

TEST_F(ToolCommandOffscreen, ALostFileMakesTheToolFailAndNamesIt) {
    test_support::temp_directory folder;
    // A directory takes the very path the tool writes to, so no file can be created there.
    fs::create_directories(folder.path() / "Resources" / "modelarmapa" / "suelo4.txt");
    launch_options options;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(run_tool({tool_kind::grass, 4}, options, folder.path(), out, err), 1);
    EXPECT_NE(err.str().find((folder.path() / "Resources" / "modelarmapa" / "suelo4.txt").string() + " was not written"),
              std::string::npos)
        << err.str();
    EXPECT_NE(out.str().find("1 failures"), std::string::npos);
}

}  // namespace
