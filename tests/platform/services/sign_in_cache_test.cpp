/*
 * Checks that a saved sign-in loads back and is readable and writable by its owner alone, whatever
 * lay at its name or its temporary name before. A second file, elsewhere, shows whether a save
 * wrote through a link.
 */
#include "platform/services/sign_in_cache.h"

#include "support/platform/temp_directory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Gives an empty string if the file can't be opened, so a comparison with "untouched" also fails
// when the file is gone.
std::string contents(const fs::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

fs::perms mode_of(const fs::path& file) { return fs::status(file).permissions() & fs::perms::all; }

TEST(SignInCache, TheFileIsTheOwnersAloneWhateverTheFolderHeld) {
    test_support::temp_directory folder;
    const fs::path file = folder.path() / "sign-in";
    const fs::path elsewhere = folder.path() / "elsewhere";
    std::ofstream(elsewhere) << "untouched";
    struct leftover_case {
        const char* what;
        void (*lay)(const fs::path& temporary, const fs::path& elsewhere);
    };
    const leftover_case cases[] = {
        {"a world-writable temporary file of an earlier run",
         [](const fs::path& t, const fs::path&) {
             std::ofstream(t) << "old";
             // All permissions without the execute bits are 0666, so a save that kept this file's
             // mode would show up in mode_of.
             fs::permissions(t, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
         }},
        {"a link where the temporary file would go",
         [](const fs::path& t, const fs::path& e) { fs::create_symlink(e, t); }},
    };
    for (const auto& c : cases) {
        // Appends to the name, so "sign-in" becomes "sign-in.tmp". A case is only in the way of
        // the save if this is the name the save uses.
        fs::path temporary = file;
        temporary += ".tmp";
        std::error_code ignored;
        // Clears what the last case may have left, because create_symlink fails on an existing
        // name. The saved file itself stays, so the second case also saves over an existing one.
        fs::remove(temporary, ignored);
        c.lay(temporary, elsewhere);
        ASSERT_TRUE(plat::save_sign_in(file, {"player-1", "secret-token"})) << c.what;
        EXPECT_EQ(mode_of(file), fs::perms::owner_read | fs::perms::owner_write) << c.what;
        EXPECT_EQ(contents(elsewhere), "untouched") << c.what;
        const auto back = plat::load_sign_in(file);
        ASSERT_TRUE(back) << c.what;
        EXPECT_EQ(back->token, "secret-token") << c.what;
    }
}

TEST(SignInCache, ALinkInPlaceOfTheFileIsReplacedNotFollowed) {
    test_support::temp_directory folder;
    const fs::path file = folder.path() / "sign-in";
    const fs::path elsewhere = folder.path() / "elsewhere";
    std::ofstream(elsewhere) << "untouched";
    fs::create_symlink(elsewhere, file);
    ASSERT_TRUE(plat::save_sign_in(file, {"player-1", "secret-token"}));
    // symlink_status looks at the name itself, while status would follow the link and report its
    // target.
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(file)));
    EXPECT_EQ(contents(elsewhere), "untouched");
    EXPECT_EQ(mode_of(file), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
