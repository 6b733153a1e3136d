/*
 * Checks the strings that describe enemy armies, nine digits per record, by decoding them and
 * rebuilding the expected values. For story armies a second generator with the same seed repeats
 * the draws in the same order, so the expectation depends on the sequence of draws as much as on
 * the formulas. Custom armies are checked against the counts they were given, and the stage names,
 * rivals and gold against fixed values.
 */
#include "battle/control/setup/enemy_armies.h"
#include "battle/control/setup/stage_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/random.h"

namespace {

struct record {
    int f, t, m, x, z;
};

std::vector<record> records_of(const std::string& army) {
    std::vector<record> out;
    // A record is three single digits and two numbers of three digits, so 403112100 becomes f 4, t
    // 0, m 3, x 112, z 100. A tail shorter than nine characters is ignored.
    for (std::size_t i = 0; i + 9 <= army.size(); i += 9) {
        out.push_back({army[i] - '0', army[i + 1] - '0', army[i + 2] - '0', std::stoi(army.substr(i + 3, 3)),
                       std::stoi(army.substr(i + 6, 3))});
    }
    return out;
}

int drawn_formation(plat::random& twin) {
    // One draw is used up whatever comes out, which keeps the twin in step; results other than 2
    // and 3 count as 3.
    const int m = twin.range(1, 7);
    return m == 2 || m == 3 ? m : 3;
}

TEST(EnemyArmies, HalfWidthsByTroopTypeHalvedInSquares) {
    struct caso {
        int t, m, w;
    };
    for (const caso c : {caso{2, 3, 45}, {3, 3, 35}, {4, 3, 45}, {5, 3, 25}, {6, 3, 45}, {9, 3, 35}, {1, 3, 55}, {7, 3, 55},
                         {5, 2, 12}, {1, 2, 27}, {9, 2, 17}}) {
        EXPECT_EQ(control::half_width(c.t, c.m), c.w) << c.t << " " << c.m;
    }
}

// The story enemy of a stage, drawn as a twin of the generator draws it: the rows'
// depth first, then per record its troop type, its formation and, at a second-half
// row's start, its offset.
TEST(EnemyArmies, TheStoryEnemyFollowsItsStageAndItsDrawOrder) {
    for (const int stage : {0, 37, 140, 500}) {
        SCOPED_TRACE(stage);
        plat::random rng(stage + 3);
        plat::random twin(stage + 3);
        const std::vector<record> army = records_of(control::story_army(stage, rng));
        const int c = stage < 160 ? stage / 20 + 8 : 15;
        ASSERT_EQ(army.size(), static_cast<std::size_t>(c));
        const int f = stage % 8 + 1;
        EXPECT_EQ(army[0].f, f);
        EXPECT_EQ((std::vector<int>{army[0].t, army[0].m, army[0].x, army[0].z}), (std::vector<int>{0, 3, 112, 100}));
        const int e = twin.range(300, 400);
        int offset = 0;
        int in_row = 0;
        for (int i = 1; i < c; ++i) {
            const record& r = army[static_cast<std::size_t>(i)];
            EXPECT_EQ(r.f, f);
            int t = 0;
            if (i < c / 2) {
                t = twin.range(3, 6);
                // The first record after the king has type 9, but the draw above must still be
                // made or the later values would shift.
                if (i == 1) t = 9;
            } else {
                const int h = twin.range(1, 4);
                t = h == 3 ? 6 : h;
            }
            const int m = drawn_formation(twin);
            const int w = control::half_width(t, m);
            int x = 0;
            if (i < c / 2) {
                // Blocks stand side by side from x = 92: with w at 35 twice, the first centre is
                // 127 and the offset 70, the second centre 197 and the offset 140.
                x = 92 + w + (in_row > 0 ? offset : 0);
                offset = 2 * w + (in_row > 0 ? offset : 0);
            } else {
                // This draw happens only when a row starts in the second half. With 8 records the
                // second row is not reached and no offset is drawn; with 15, record 8 draws one.
                if (in_row == 0) offset = twin.range(0, 100);
                x = 92 + w + offset;
                offset += 2 * w;
            }
            EXPECT_EQ(r.t, t) << "record " << i;
            EXPECT_EQ(r.m, m) << "record " << i;
            EXPECT_EQ(r.x, std::clamp(x, 100, 999)) << "record " << i;
            EXPECT_EQ(r.z, i <= 7 ? e : i <= 14 ? e - 90 : e - 180) << "record " << i;
            if (in_row == 6) {
                offset = 0;
                in_row = 0;
            } else {
                ++in_row;
            }
        }
    }
}

// The custom enemy takes its kinds by priority, and never more divisions than the kinds
// listed nor more than 14, whatever the composition says.
TEST(EnemyArmies, TheCustomEnemyTakesItsKindsByPriorityAndStaysInItsRanges) {
    plat::random rng(5);
    control::custom_battle cb;
    cb.cbtotal = 5;
    cb.cbarcher = 3;
    cb.cbcavalry = 2;
    cb.cbfraccion = 3;
    std::vector<record> army = records_of(control::custom_army(cb, rng));
    // The king comes on top of cbtotal: 3 archers and 2 cavalry make 6 records. Faction 3 is
    // written as 4.
    ASSERT_EQ(army.size(), 6u);
    EXPECT_EQ(army[0].t, 0);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(army[static_cast<std::size_t>(i)].t, 3);
    for (int i = 4; i <= 5; ++i) EXPECT_EQ(army[static_cast<std::size_t>(i)].t, 4);
    for (const record& r : army) EXPECT_EQ(r.f, 4);
    EXPECT_EQ(army[1].x, 92 + control::half_width(3, army[1].m)) << "no drawn offset";

    control::custom_battle todo;
    todo.cbtotal = 40;
    todo.cbinfantry = todo.cbhinfantry = todo.cbarcher = todo.cbcavalry = todo.cbmago = todo.cblancero = 5;
    // The counts add up to 30 and 40 are asked for, but 14 are taken; a faction of 12 is held at
    // 8.
    todo.cbfraccion = 12;
    army = records_of(control::custom_army(todo, rng));
    EXPECT_EQ(army.size(), 15u) << "at most 14 besides the king";
    EXPECT_EQ(army[14].t, 6) << "archers, wizards, then spearmen";
    EXPECT_EQ(army[0].f, 8) << "the faction stays one of the eight";
    for (std::size_t i = 8; i < army.size(); ++i) EXPECT_EQ(army[i].z, army[8].z) << "the second row";

    control::custom_battle corto;
    corto.cbtotal = 6;
    corto.cbmago = 2;
    army = records_of(control::custom_army(corto, rng));
    EXPECT_EQ(army.size(), 3u) << "no kings in place of the divisions the counts lack";
    EXPECT_EQ(records_of(control::custom_army({}, rng)).size(), 1u) << "the king alone";
}

TEST(StageTexts, NamesRivalsAndGoldByStage) {
    EXPECT_EQ(control::stage_name(0), "HULAO");
    EXPECT_EQ(control::stage_name(37), "MANZIKERT");
    EXPECT_EQ(control::stage_name(35), "Dadosesani");
    EXPECT_EQ(control::rival_name(0), "CHIEF EGBERT");
    EXPECT_EQ(control::rival_name(37), "KING URUK");
    EXPECT_EQ(control::rival_name(95), "EMPEROR MORDO");
    // The values fit 102 + 2 * stage for a win and 11 + stage for a loss: stage 37 gives 176 and
    // 48. Stages count from 0 here, while stage_line shows them from 1.
    EXPECT_EQ(control::story_win_gold(0), 102);
    EXPECT_EQ(control::story_loss_gold(0), 11);
    EXPECT_EQ(control::story_win_gold(37), 176);
    EXPECT_EQ(control::story_loss_gold(37), 48);
    EXPECT_EQ(control::story_win_gold(48), 198);
    EXPECT_EQ(control::story_win_gold(49), 200);
    EXPECT_EQ(control::story_loss_gold(38), 49);
    EXPECT_EQ(control::story_loss_gold(39), 50);
    EXPECT_EQ(control::stage_line(0), "STAGE 1  102 GOLD");
}

}  // namespace
