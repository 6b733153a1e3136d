/*
 * Checks which stored id local_slot returns for each slot_field. One camera and one battle serve
 * all cases, so each case writes all four inputs before reading.
 */
#include <gtest/gtest.h>

#include "battle/control/camera/camara.h"
#include "support/control/control_fixture.h"

namespace {

using slot = camara::slot_field;

TEST(LocalSlot, EachReadingGivesTheFieldItsRuleReads) {
    struct caso {
        const char* nombre;
        bool jugar;
        int playerid;
        int PlayerId;
        int Playerjugar;
        int por_playerid;
        int por_PlayerId;
        int por_commanded;
    };
    // The rows differ where the rules part: once jugar is on, commanded follows Playerjugar, so
    // the third case gives 0 while both ids still say 3.
    const caso casos[] = {
        {"offline", true, 0, -1, 0, 0, -1, 0},
        {"online, lobby slot 2", false, 2, 2, 0, 2, 2, 2},
        {"the machine took over online", true, 3, 3, 0, 3, 3, 0},
    };
    auto b = control_test::battle_of({{0, 4, {300, 0, 100}, 1, true}});
    control_test::recording_sink sink;
    auto c = control_test::camera_for(*b, sink);
    for (const caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        c->jugar = k.jugar;
        b->playerid = k.playerid;
        c->PlayerId = k.PlayerId;
        c->Playerjugar = k.Playerjugar;
        EXPECT_EQ(c->local_slot(slot::playerid), k.por_playerid);
        EXPECT_EQ(c->local_slot(slot::PlayerId), k.por_PlayerId);
        EXPECT_EQ(c->local_slot(slot::commanded), k.por_commanded);
    }
}

}  // namespace
