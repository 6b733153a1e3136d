/*
 * Checks how the command line picks a player's data folder: without --profile it is the base
 * directory, a valid name gives a folder below profiles, and a bad or absent name gives no path.
 */
#include "platform/prefs/profile_directory.h"
#include "support/platform/log_capture.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

std::optional<std::filesystem::path> folder_for(std::vector<const char*> args) {
    // Slot 0 holds a program name, as in a real argv, so the options under test start at index 1.
    args.insert(args.begin(), "ormgard");
    return plat::player_directory("/data", static_cast<int>(args.size()), args.data());
}

TEST(PlayerDirectory, EachProfileHasItsOwnFolderInsideTheDataDirectory) {
    EXPECT_EQ(folder_for({}), std::filesystem::path("/data"));
    EXPECT_EQ(folder_for({"--profile", "alice"}), std::filesystem::path("/data/profiles/alice"));
    EXPECT_EQ(folder_for({"--headless", "--profile", "Bob_2-x"}), std::filesystem::path("/data/profiles/Bob_2-x"));
    EXPECT_EQ(folder_for({"--profile=alice"}), std::filesystem::path("/data/profiles/alice"));
}

TEST(PlayerDirectory, RefusesANameThatIsNotOneFolder) {
    test_support::log_capture log;
    // The last name is 33 characters long, so it exercises the length limit rather than the
    // character rule.
    for (const char* bad : {"..", "../x", "a/b", "", "with space", "123456789012345678901234567890123"}) {
        EXPECT_EQ(folder_for({"--profile", bad}), std::nullopt) << bad;
    }
    EXPECT_EQ(folder_for({"--profile"}), std::nullopt);
    EXPECT_EQ(folder_for({"--profile="}), std::nullopt);
    EXPECT_EQ(folder_for({"--profile=../x"}), std::nullopt);
    EXPECT_TRUE(log.contains("--profile needs a name"));
}

}  // namespace
