/*
 * Checks the preference keys against prefs_store. A key carries a name and a default, and reading
 * one that was never written, or that holds a value of another type, gives that default. The tests
 * also pin the spelling of names built from parts, and show that a new store on the same file sees
 * only what was written before save().
 */
#include "profile/preference_keys.h"

#include "platform/prefs/prefs_store.h"
#include "support/platform/log_capture.h"
#include "support/platform/temp_directory.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

TEST(PreferenceKeys, UnwrittenKeysReadTheirDefaults) {
    const plat::prefs_store empty;
    EXPECT_EQ(pref::read(empty, pref::dbuser), "0");
    EXPECT_EQ(pref::read(empty, pref::date), -1);
    EXPECT_EQ(pref::read(empty, pref::calidad), 0.5f);
    EXPECT_EQ(pref::read(empty, pref::esfracciones), 1);
    EXPECT_EQ(pref::read(empty, pref::sonidos), 1);
    EXPECT_EQ(pref::read(empty, pref::version), "1.0");
    EXPECT_EQ(pref::read(empty, pref::gold), 0);
    EXPECT_EQ(pref::read(empty, pref::soldados), sim::default_army);
    EXPECT_EQ(pref::read(empty, pref::unlock_flag("9")), 0);
    EXPECT_EQ(pref::read(empty, pref::ranking_page("seguidas", 1)), "");
    EXPECT_EQ(pref::read(empty, pref::ranking_page_stamp("victorias", 0)), -1);
}

TEST(PreferenceKeys, CompositeKeysAreConcatenationsAndDistinct) {
    EXPECT_EQ(pref::unlock_flag("40").name, "normal40");
    EXPECT_EQ(pref::ranking_page("victorias", 0).name, "dataTextvictorias0");
    EXPECT_EQ(pref::ranking_page_stamp("seguidas", 1).name, "dateupdateseguidas1");

    plat::prefs_store prefs;
    pref::write(prefs, pref::dateupdate, 5000);
    pref::write(prefs, pref::unlock_flag("9"), 1);
    // The names written are beginnings of the names read: "dateupdate" of "dateupdatevictorias0",
    // "normal9" of "normal90". A value must not leak from one to the other.
    EXPECT_EQ(pref::read(prefs, pref::ranking_page_stamp("victorias", 0)), -1);
    EXPECT_EQ(pref::read(prefs, pref::date_update_ranking), -1);
    EXPECT_EQ(pref::read(prefs, pref::unlock_flag("90")), 0);
    EXPECT_EQ(pref::read(prefs, pref::dateupdate), 5000);
}

TEST(PreferenceKeys, WrongTypeReadsTheDefaultWithALogLine) {
    plat::prefs_store prefs;
    prefs.set_string(pref::gold.name, "lots");
    // An integer under a float key is not converted: the read gives 0.5, not 1.
    prefs.set_int(pref::calidad.name, 1);
    const test_support::log_capture log;
    EXPECT_EQ(pref::read(prefs, pref::gold), 0);
    EXPECT_EQ(pref::read(prefs, pref::calidad), 0.5f);
    EXPECT_TRUE(log.contains("\"gold\""));
    EXPECT_TRUE(log.contains("\"calidad\""));
}

TEST(PreferenceKeys, SavedValuesSurviveAndUnsavedOnesDoNot) {
    const test_support::temp_directory dir;
    const auto file = dir.path() / "prefs";
    // The quotes, the equals sign, the line break and the non-ASCII letter would each upset a
    // simple line-by-line file if they were not escaped.
    const std::string name = "Åsa \"=\"\nthe second line";
    const std::string page = "1-42-80-12-Åsa_2-7-75-9-_0";
    {
        plat::prefs_store prefs(file);
        pref::write(prefs, pref::gold, 350);
        pref::write(prefs, pref::calidad, 0.1f);
        pref::write(prefs, pref::nombreusuario, name);
        pref::write(prefs, pref::ranking_page("victorias", 0), page);
        // The default is "1.0", so reading back an empty string shows that a stored empty value
        // differs from a missing one.
        pref::write(prefs, pref::version, "");
        ASSERT_TRUE(prefs.save());
        // Written after the save and then dropped with the store: gold must come back as 350 and
        // the flag as 0, so closing a store must not save it.
        pref::write(prefs, pref::gold, 999);
        pref::write(prefs, pref::unlock_flag("12"), 1);
    }
    const plat::prefs_store prefs(file);
    EXPECT_EQ(pref::read(prefs, pref::gold), 350);
    EXPECT_EQ(pref::read(prefs, pref::unlock_flag("12")), 0);
    // Compared bit by bit, since 0.1 has no exact binary form and a value written with too few
    // digits would come back as a neighbour.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(pref::read(prefs, pref::calidad)),
              std::bit_cast<std::uint32_t>(0.1f));
    EXPECT_EQ(pref::read(prefs, pref::nombreusuario), name);
    EXPECT_EQ(pref::read(prefs, pref::ranking_page("victorias", 0)), page);
    EXPECT_EQ(pref::read(prefs, pref::version), "");
}

}  // namespace
