/*
 * Runs data_directory() with set values of HOME and XDG_DATA_HOME and a made-up command line, and
 * compares the resulting path. A folder from --data-dir is taken as it stands, while the other two
 * sources get a subfolder of their own.
 */
#include "platform/prefs/data_directory.h"

#include "support/platform/log_capture.h"
#include "support/platform/scoped_env.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test_support::scoped_env;

struct case_data {
    const char* xdg;
    std::vector<const char*> args;
    const char* expected;
};

TEST(DataDirectory, ComesFromTheCommandLineThenXdgThenHome) {
    const scoped_env home("HOME", "/home/ana");
    // A relative XDG path is passed over in favour of HOME, but a relative --data-dir is accepted.
    // The option must match as a whole word or be followed by =, so --data-dirt does not count.
    const std::vector<case_data> cases = {
        {"/xdg", {"ormgard"}, "/xdg/ormgard-online"},
        {nullptr, {"ormgard"}, "/home/ana/.local/share/ormgard-online"},
        {"", {"ormgard"}, "/home/ana/.local/share/ormgard-online"},
        {"relative/data", {"ormgard"}, "/home/ana/.local/share/ormgard-online"},
        {"/xdg", {"ormgard", "--data-dir", "/tmp/mine"}, "/tmp/mine"},
        {"/xdg", {"ormgard", "--fast", "--data-dir", "here"}, "here"},
        {"/xdg", {"ormgard", "--data-dir=/tmp/mine"}, "/tmp/mine"},
        {"/xdg", {"ormgard", "--data-dirt", "/tmp/mine"}, "/xdg/ormgard-online"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const scoped_env xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(plat::data_directory(static_cast<int>(c.args.size()), c.args.data()).string(),
                  c.expected);
    }
}

TEST(DataDirectory, DataDirWithoutAFolderIsReportedAndIgnored) {
    const scoped_env xdg("XDG_DATA_HOME", "/xdg");
    const std::vector<const char*> args = {"ormgard", "--data-dir"};
    const test_support::log_capture log;
    // The option is the last of the two arguments, so no value follows it. The list has no closing
    // null as the argv of main does, and only the count marks its end.
    EXPECT_EQ(plat::data_directory(2, args.data()).string(), "/xdg/ormgard-online");
    EXPECT_TRUE(log.contains("--data-dir"));
}

}  // namespace
