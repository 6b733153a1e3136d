#include "platform/prefs/data_directory.h"

#include "platform/support/log_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class scoped_env {
public:
    scoped_env(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    scoped_env(const scoped_env&) = delete;
    scoped_env& operator=(const scoped_env&) = delete;
    ~scoped_env() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct case_data {
    const char* xdg;
    std::vector<const char*> args;
    const char* expected;
};

TEST(DataDirectory, ComesFromTheCommandLineThenXdgThenHome) {
    const scoped_env home("HOME", "/home/ana");
    const std::vector<case_data> cases = {
        {"/xdg", {"ormgard"}, "/xdg/ormgard-online"},
        {nullptr, {"ormgard"}, "/home/ana/.local/share/ormgard-online"},
        {"", {"ormgard"}, "/home/ana/.local/share/ormgard-online"},
        {"relative/data", {"ormgard"}, "/home/ana/.local/share/ormgard-online"},
        {"/xdg", {"ormgard", "--data-dir", "/tmp/mine"}, "/tmp/mine"},
        {"/xdg", {"ormgard", "--fast", "--data-dir", "here"}, "here"},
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
    EXPECT_EQ(plat::data_directory(2, args.data()).string(), "/xdg/ormgard-online");
    EXPECT_TRUE(log.contains("--data-dir"));
}

}  // namespace
