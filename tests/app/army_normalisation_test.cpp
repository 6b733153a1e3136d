/*
 * Checks how a stored army string is repaired into one the battle can read: record by record, in
 * its length, and in the positions of its divisions. Most tests hand a text and a seeded generator
 * to normalise_army and compare the resulting text, record count and king's faction. They also
 * compare generator states, because the repair may draw random numbers only for positions it has
 * to replace. Two tests go through the preferences and the status hooks instead, and two feed
 * random texts to check that a second repair changes nothing and that the battle's reader agrees.
 */
#include "app/army_normalisation.h"

#include "app/army_string.h"
#include "battle/sim/army_reader.h"
#include "profile/preference_keys.h"
#include "platform/core/random.h"
#include "platform/prefs/prefs_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads as faction 1, troop 0, formation 1, x cell 587, z cell 199. Both cells lie in the
// placement area, so this record passes unchanged and draws nothing, which leaves any draw to the
// record under test.
constexpr std::string_view valid_king = "101587199";

std::string record_at(const std::string& army, int index) {
    return army.substr(static_cast<std::size_t>(index) * army_record_length, army_record_length);
}

// Whether the generator has been drawn from since `before` was copied from it.
bool drew_since(const plat::random& before, plat::random rng) {
    // Drawing advances a generator, so the draws are made on copies and the caller's two
    // generators stay where they were. Equal next values are taken to mean that nothing was drawn
    // in between.
    plat::random copy = before;
    return copy.next_u32() != rng.next_u32();
}

struct repair_case {
    int index;  // 0: the record is the king; 1: it follows a valid king
    std::string_view stored;
    std::string_view expected;
};

TEST(ArmyNormalisation, RepairsEveryRecordByTheRules) {
    // The digits are faction, troop, formation, then three each for the x and z cells. The rules
    // combine: in 083500300 faction 0 makes the record faction 1 infantry, so troop 8 does not
    // become the giant 9 as it does in 183500300.
    const std::vector<repair_case> cases = {
        {1, "163565370", "163565370"},  // valid records pass
        {1, "892500300", "892500300"},
        {1, "173500300", "173500300"},  // the dragon of faction 1
        {1, "183500300", "193500300"},  // troop 8 is the giant 9
        {1, "973500300", "113500300"},  // faction 9: faction 1 infantry
        {1, "573500300", "173500300"},  // dragon of faction 5 or more: faction 1
        {1, "083500300", "113500300"},  // faction 0, even with troop 8
        {1, "a23500300", "113500300"},  // non-digit faction
        {1, "1x3500300", "113500300"},  // non-digit troop type
        {1, "12x500300", "123500300"},  // non-digit formation
        {1, "121500300", "123500300"},  // only the king has formation 1
        {1, "127500300", "123500300"},
        {1, "120500300", "123500300"},
        {1, "126500300", "126500300"},
        {0, "123714368", "101714368"},  // the king is troop 0, formation 1
        {0, "673714368", "601714368"},  // a king record keeps its own faction
        {0, "x9x714368", "101714368"},
        {0, "501714368", "501714368"},
        // A second king becomes infantry.
        {1, "103500300", "113500300"},
        {1, "503500300", "513500300"},
        // Dragons of factions 2 to 4 become faction 1: the catalogue has no other dragon.
        {1, "273500300", "173500300"},
        {1, "473500300", "173500300"},
        {0, "273714368", "201714368"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The first record is made the king whatever its troop digit, so a record meant to be an
        // ordinary division needs a valid king before it.
        const std::string stored =
            c.index == 0 ? std::string(c.stored) : std::string(valid_king) + std::string(c.stored);
        plat::random rng(1);
        const plat::random before = rng;
        const normalised_army army = normalise_army(stored, rng);
        EXPECT_EQ(record_at(army.text, c.index), c.expected);
        EXPECT_EQ(army.contsoldaux, c.index + 1);
        EXPECT_EQ(army.king_faction, army.text[0] - '0');
        // All the cells in the table are valid, so repairing the first three digits must leave the
        // generator untouched.
        EXPECT_FALSE(drew_since(before, rng));
    }
}

TEST(ArmyNormalisation, KeepsAtMostFifteenWholeRecords) {
    // The default army has 14 records, so one more gives the full 15, or 135 characters.
    const std::string fifteen = std::string(sim::default_army) + "123500300";
    struct length_case {
        std::string stored;
        std::string expected;
        int count;
    };
    const std::vector<length_case> cases = {
        {fifteen + "163565370", fifteen, 15},  // a 16th record is dropped
        {fifteen + "16356", fifteen, 15},
        {std::string(sim::default_army) + "1635", std::string(sim::default_army), 14},  // a short tail
        // With no whole record the army would have no king: the default army is stored.
        {"", std::string(sim::default_army), 14},
        {"12345678", std::string(sim::default_army), 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        plat::random rng(1);
        const normalised_army army = normalise_army(c.stored, rng);
        EXPECT_EQ(army.text, c.expected);
        EXPECT_EQ(army.contsoldaux, c.count);
        EXPECT_EQ(army.king_faction, 1);
    }
}

// One record's cells as stored, and which of them the repair must replace. The two are judged
// apart: a bad z leaves a good x as it was.
struct position_case {
    std::string_view x, z;
    bool x_redrawn, z_redrawn;
};

TEST(ArmyNormalisation, RedrawsPositionsOutsideThePlacementArea) {
    const std::vector<position_case> cases = {
        {"995", "650", false, false},  // the far edges: x 399, z 270
        {"000", "000", false, false},
        {"996", "650", true, false},
        {"999", "651", true, true},
        {"995", "651", false, true},
        {"1/:", "300", true, false},  // digit arithmetic would read
                                      // 100
        {"500", "00:", false, true},
        {" 12", "-12", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " " + std::string(c.z));
        plat::random rng(9);
        // A twin of the generator in the same state, from which the test makes the draws it
        // expects of the repair.
        plat::random expected_draws = rng;
        // A replacement is a whole world position turned into a cell, five cells to a unit: a draw
        // of 317 gives (317 - 200) * 5 = 585. When both cells are bad, x must be drawn before z,
        // or the two sequences part.
        const int x =
            c.x_redrawn ? (expected_draws.range(200, 399) - 200) * 5 : std::stoi(std::string(c.x));
        const int z =
            c.z_redrawn ? (expected_draws.range(140, 270) - 140) * 5 : std::stoi(std::string(c.z));

        const std::string stored =
            std::string(valid_king) + "123" + std::string(c.x) + std::string(c.z);
        const normalised_army army = normalise_army(stored, rng);
        EXPECT_EQ(record_at(army.text, 1), sim::record_text({1, 2, 3, x, z}));
        // The twin and the real generator must end in step, which shows that the repair made no
        // draws beyond the expected ones.
        EXPECT_FALSE(drew_since(expected_draws, rng));
    }
}

TEST(ArmyNormalisation, StoresTheDefaultArmyWhenTheKeyIsMissing) {
    // A key that was never written and one holding an empty text must end the same way.
    for (const bool key_written_empty : {false, true}) {
        plat::prefs_store prefs;
        if (key_written_empty) pref::write(prefs, pref::soldados, "");
        plat::random rng(1);
        std::vector<int> kings;
        std::string count;
        const army_status_hooks hooks{[&](int faction) { kings.push_back(faction); },
                                      [&](std::string_view text) { count = text; }};

        const normalised_army army = normalise_stored_army(prefs, rng, hooks);
        EXPECT_EQ(pref::read(prefs, pref::soldados), sim::default_army);
        // Reading by the raw key with a fallback of its own shows that the default army was really
        // written, and not merely supplied by the typed read.
        EXPECT_EQ(prefs.get_string("soldados", "missing"), sim::default_army);
        EXPECT_EQ(army.contsoldaux, 14);
        // The vector also counts the calls: the king's hook must run exactly once.
        EXPECT_EQ(kings, std::vector<int>{1});
        EXPECT_EQ(count, "14/15");
    }
}

TEST(ArmyNormalisation, ShowsTheRepairedKingAndCount) {
    plat::prefs_store prefs;
    // Splits into 425714368 and 9x3500300. The first becomes the king 401714368 and keeps faction
    // 4; the second loses its faction 9 and its x and becomes 113500300.
    pref::write(prefs, pref::soldados, "4257143689x3500300");
    plat::random rng(1);
    int king = 0;
    std::string count;
    normalise_stored_army(prefs, rng,
                          {[&](int f) { king = f; }, [&](std::string_view t) { count = t; }});
    EXPECT_EQ(king, 4);
    EXPECT_EQ(count, "2/15");
    EXPECT_EQ(pref::read(prefs, pref::soldados), "401714368113500300");
}

// Random army strings, mostly digits, some not, of 0 to 17 records' length.
std::string random_army_text(plat::random& gen) {
    constexpr std::string_view others = ":/ax-";
    std::string text(static_cast<std::size_t>(gen.range(0, 17 * 9)), '0');
    for (char& c : text) {
        // Both inner draws count on range leaving out its upper bound: '0' + 10 would be a colon,
        // and index 5 lies past the five other characters.
        c = gen.range(0, 10) < 8 ? static_cast<char>('0' + gen.range(0, 10))
                                 : others[static_cast<std::size_t>(gen.range(0, 5))];
    }
    return text;
}

TEST(ArmyNormalisation, NormalisingTwiceChangesNothingAndDrawsNothing) {
    plat::random gen(2024);
    // The repairs draw from their own generator, so the number of redrawn positions does not alter
    // the texts that follow.
    plat::random rng(7);
    for (int i = 0; i < 500; ++i) {
        const std::string stored = random_army_text(gen);
        SCOPED_TRACE(stored);
        const normalised_army once = normalise_army(stored, rng);
        // Copied after the first repair, which may well draw; only the second is held to drawing
        // nothing.
        const plat::random before = rng;
        const normalised_army twice = normalise_army(once.text, rng);
        ASSERT_EQ(twice.text, once.text);
        ASSERT_EQ(twice.contsoldaux, once.contsoldaux);
        ASSERT_FALSE(drew_since(before, rng));
    }
}

// What the repair leaves is what the battle's reader keeps, record for record.
TEST(ArmyNormalisation, EveryRecordReadsBackThroughTheIntegerForm) {
    const listasoldados catalogo;
    plat::random gen(99);
    plat::random rng(3);
    for (int i = 0; i < 500; ++i) {
        const normalised_army army = normalise_army(random_army_text(gen), rng);
        SCOPED_TRACE(army.text);
        const army_slots slots = army_slots_of(sim::read_army(army.text, 0, catalogo));
        for (int slot = 0; slot < max_army_records; ++slot) {
            if (slot < army.contsoldaux) {
                // The integer form keeps all nine digits because a repaired faction is at least 1;
                // a leading 0 would be lost in the number.
                ASSERT_EQ(std::to_string(slots[slot]), record_at(army.text, slot));
            } else {
                ASSERT_EQ(slots[slot], empty_slot);
            }
        }
        ASSERT_EQ(army_text_of(slots), army.text);
    }
}

}  // namespace
