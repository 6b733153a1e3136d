/*
 * Pins how read_army turns a string of nine-digit records into army records. The king must come
 * first, or the whole string gives way to the default army; after a good king, a bad record is
 * dropped alone and the reading goes on. The result must not depend on local unlocks, because
 * peers read the same string separately.
 */
#include "battle/sim/army_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using record = sim::army_record;

struct army_reading : ::testing::Test {
    std::vector<record> read(std::string_view army, int player = 0) const {
        return sim::read_army(army, player, catalogo);
    }
    std::vector<record> default_read() const { return read(sim::default_army); }

    listasoldados catalogo;
};

std::string repeated(std::string_view record_text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += record_text;
    return out;
}

// The digits split as 1, 1, 1, 3 and 3: 123714368 is faction 1, troop type 2, formation 3 and
// cells 714 and 368.
TEST_F(army_reading, WholeRecordsAreReadKingFirst) {
    const auto leidos = read("101587199123714368");
    ASSERT_EQ(leidos.size(), 2u);
    EXPECT_EQ(leidos[0], (record{1, 0, 1, 587, 199, true}));
    EXPECT_EQ(leidos[1], (record{1, 2, 3, 714, 368, false}));
}

TEST_F(army_reading, WhatThePeerCannotMeanIsLeftOutAndTheRestKept) {
    const std::string king = "101587199";
    const std::string infantry = "112127324";
    struct bad_case {
        const char* what;
        std::string army;
        std::size_t kept;
    };
    // A bad record still takes up its nine characters, so the infantry behind it stays aligned and
    // the count is 2. Fifteen records is the ceiling, king included: the 200-character string
    // holds 22 whole records and two spare digits, and keeps 15.
    const std::vector<bad_case> cases = {
        {"a partial record at the end", king + infantry + "1121", 2},
        {"a letter in a record", king + "11x127324" + infantry, 2},
        {"a sign in a cell", king + "112-27324" + infantry, 2},
        {"faction 9", king + "912127324" + infantry, 2},
        {"faction 0", king + "012127324" + infantry, 2},
        {"formation 7", king + "117127324" + infantry, 2},
        {"formation 0", king + "110127324" + infantry, 2},
        {"troop type 8", king + "182127324" + infantry, 2},
        {"a dragon of a faction without one", "601587199" + std::string("673127324"), 1},
        {"later kings", "101100100303275047303275047" + infantry, 2},
        {"sixteen records", king + repeated(infantry, 15), 15},
        {"a 200-character string", king + repeated(infantry, 21) + "11", 15},
    };
    for (const bad_case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto leidos = read(c.army);
        EXPECT_EQ(leidos.size(), c.kept);
        EXPECT_TRUE(leidos.front().rey);
        for (std::size_t k = 1; k < leidos.size(); ++k) EXPECT_FALSE(leidos[k].rey);
    }
}

// The king in front is needed only to have the string accepted; back() is then the record under
// test.
TEST_F(army_reading, ARecordIsWrittenBackAsItWasRead) {
    for (const std::string text : {"123714368", "133720322", "112127324"}) {
        EXPECT_EQ(sim::record_text(read("101587199" + text).back()), text);
    }
}

TEST_F(army_reading, AnArmyWithoutItsKingIsTheDefaultArmy) {
    // The third string has a valid king, but in second place, which does not count.
    for (const std::string army :
         {std::string(), std::string("1015"), std::string("112127324101587199"),
          std::string("x01587199112127324"), std::string("901587199112127324"),
          repeated("#", 200)}) {
        SCOPED_TRACE(army);
        EXPECT_EQ(read(army), default_read());
    }
    EXPECT_EQ(default_read().size(), 14u);
}

TEST_F(army_reading, EveryPeerReadsAStringAlikeWhateverItHasUnlocked) {
    listasoldados desbloqueado;
    for (listasoldados::tiposoldado& row : desbloqueado.lista_soldados) row.desbloqueado = true;
    // Four whole records and seven stray characters, too few for a fifth, hence the 4 below.
    const std::string army = "401587199412127324442714368493416324" + repeated("x", 7);
    for (int player = 0; player < 4; ++player) {
        EXPECT_EQ(read(army, player), sim::read_army(army, player, desbloqueado));
    }
    EXPECT_EQ(read(army).size(), 4u);
}

}  // namespace
