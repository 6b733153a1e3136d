/*
 * Covers the file that holds a player's ranking secret: where it lives in the profile, who may
 * read it, and what loading and making return when that is impossible. Making writes a new key to
 * the file and loading reads it back, so the two must agree after each call.
 */
#include "app/ranking/player_secret.h"

#include "platform/services/protocol/ranking_rules.h"
#include "support/platform/log_capture.h"
#include "support/platform/temp_directory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(PlayerSecret, AFreshSecretIsKeptForItsOwnerAlone) {
    test_support::temp_directory profile;
    const fs::path file = ranking_secret_file(profile.path() / "alice");
    EXPECT_EQ(file, profile.path() / "alice" / "ranking-key");
    EXPECT_EQ(load_player_secret(file), std::nullopt);

    // The alice folder has not been created by the test, so making the secret has to create it
    // too.
    const auto first = make_player_secret(file);
    ASSERT_TRUE(first);
    EXPECT_TRUE(plat::is_player_key(*first));
    EXPECT_EQ(load_player_secret(file), first);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    const auto second = make_player_secret(file);
    ASSERT_TRUE(second);
    EXPECT_NE(*second, *first) << "each sign-up makes its own";
    EXPECT_EQ(load_player_secret(file), second);
}

TEST(PlayerSecret, AFileWithoutAProperKeyGivesNoneAndTheLogNeverHoldsIt) {
    test_support::temp_directory profile;
    test_support::log_capture log;
    const fs::path file = profile.path() / "ranking-key";
    std::ofstream(file) << "short";
    EXPECT_EQ(load_player_secret(file), std::nullopt);
    // The log may say that the file is unreadable but must not quote what it holds.
    EXPECT_TRUE(log.contains("unreadable"));
    EXPECT_FALSE(log.contains("short"));

    EXPECT_EQ(make_player_secret({}), std::nullopt) << "no profile folder, no secret";
    // A plain file stands where the folder should be, so the key cannot be written and no secret
    // is returned.
    const fs::path blocked = profile.path() / "not-a-folder";
    std::ofstream(blocked) << "x";
    EXPECT_EQ(make_player_secret(blocked / "ranking-key"), std::nullopt);
}

}  // namespace
