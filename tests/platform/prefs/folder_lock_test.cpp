#include "platform/prefs/folder_lock.h"
#include "support/platform/temp_directory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One hold a folder at a time, whoever asks; another folder is free, and a released hold
// frees its folder.
TEST(FolderLock, ASecondHoldOnAFolderInUseIsRefusedUntilTheFirstEnds) {
    test_support::temp_directory a;
    test_support::temp_directory b;
    std::string why;
    auto first = plat::folder_lock::take(a.path() / "player", why);
    ASSERT_TRUE(first.has_value()) << why;
    EXPECT_FALSE(plat::folder_lock::take(a.path() / "player", why).has_value());
    EXPECT_NE(why.find("another copy of the game is using"), std::string::npos) << why;
    EXPECT_TRUE(plat::folder_lock::take(b.path(), why).has_value()) << why;
    {
        plat::folder_lock moved = std::move(*first);
        first.reset();
        EXPECT_FALSE(plat::folder_lock::take(a.path() / "player", why).has_value()) << "the move keeps the hold";
    }
    EXPECT_TRUE(plat::folder_lock::take(a.path() / "player", why).has_value()) << why;
}

}  // namespace
