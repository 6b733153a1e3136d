/*
 * Pins the numbering that the crowd drawing uses for its animation lists. The ten base states keep
 * the numbers 0 to 9, and each ordered pair of different states gets one of 10 to 99, row by row.
 * The first test checks the arithmetic, the second the tables built from it.
 */
#include "battle/render/battle_drawing.h"
#include "battle/render/crowd/animation_tables.h"
#include "battle/sim/soldados.h"

#include <gtest/gtest.h>

#include <set>

namespace {

int hash_of(int index) { return animation_index::state_hash(index); }

TEST(AnimationTables, TransitionIndicesFollowThePairsInRowOrder) {
    struct indice_case {
        int a, b, indice;
    };
    // Row a starts at 10 + 9a and leaves out a itself, so targets above a move down by one: 4 to 3
    // is 10 + 36 + 3 = 49, and 4 to 5 is 10 + 36 + 5 - 1 = 50.
    for (const indice_case& c : {indice_case{0, 1, 10}, {0, 9, 18}, {1, 0, 19}, {1, 2, 20},
                                 {4, 3, 49}, {4, 5, 50}, {9, 0, 91}, {9, 8, 99}}) {
        SCOPED_TRACE(testing::Message() << c.a << " to " << c.b);
        EXPECT_EQ(animation_index::transition(c.a, c.b), c.indice);
        EXPECT_EQ(animation_index::target(c.indice), c.b);
    }
}

TEST(AnimationTables, EveryPairHasItsOwnIndexAndEveryKeyItsList) {
    soldados batalla;
    battle_session sesion;
    battle_drawing b{batalla, sesion};
    b.build_animation_tables();
    ASSERT_EQ(b.estadostransicion.size(), 90u);
    ASSERT_EQ(b.asociacionlistas.size(), 100u);
    std::set<int> indices;
    for (int a = 0; a < sim::estadosbase; ++a) {
        EXPECT_EQ(b.asociacionlistas.at(hash_of(a)), a);
        for (int c = 0; c < sim::estadosbase; ++c) {
            if (a == c) continue;
            const int indice = b.estadostransicion.at({hash_of(a), hash_of(c)});
            EXPECT_EQ(indice, animation_index::transition(a, c));
            // A transition's index is its own key, while a base state is found by its hash.
            EXPECT_EQ(b.asociacionlistas.at(indice), indice);
            EXPECT_EQ(animation_index::target(indice), c);
            indices.insert(indice);
        }
    }
    // The set drops duplicates, so 90 entries between 10 and 99 mean no gap and no shared number.
    EXPECT_EQ(indices.size(), 90u) << "a to b and b to a are different slots";
    EXPECT_EQ(*indices.begin(), 10);
    EXPECT_EQ(*indices.rbegin(), 99);
    EXPECT_EQ(b.estadostransicion.count({soldados::walk, soldados::death}), 0u)
        << "death has no index";
}

}  // namespace
