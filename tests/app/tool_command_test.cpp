/*
 * Checks that three of the tools, asked to run headless, return 2, explain themselves on the error
 * stream and leave no Resources folder behind.
 */
#include "app/tool_command.h"
#include "support/platform/temp_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

TEST(ToolCommand, HeadlessAToolRefusesToRunAndWritesNothing) {
    test_support::temp_directory folder;
    launch_options options;
    options.mode = display_mode::headless;
    for (tool_kind kind : {tool_kind::portraits, tool_kind::frames, tool_kind::primitives}) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(run_tool({kind}, options, folder.path(), out, err), 2);
        EXPECT_NE(err.str().find("do not run headless"), std::string::npos);
    }
    // One check after the loop covers all three runs, since they share the folder.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Resources"));
}

}  // namespace
