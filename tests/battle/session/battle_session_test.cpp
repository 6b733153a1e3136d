/*
 * Checks what the three readings of local_slot return for a table of session states; each row
 * fills a fresh battle_session, so no row sees the fields of another.
 */
#include <gtest/gtest.h>

#include "battle/session/battle_session.h"

namespace {

using slot = battle_session::slot_field;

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
    // The last row tells the readings apart: with jugar true, commanded gives 0 while both ids
    // still read 3.
    const caso casos[] = {
        {"offline", true, 0, -1, 0, 0, -1, 0},
        {"online, lobby slot 2", false, 2, 2, 0, 2, 2, 2},
        {"the machine took over online", true, 3, 3, 0, 3, 3, 0},
    };
    for (const caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        battle_session s;
        s.jugar = k.jugar;
        s.playerid = k.playerid;
        s.PlayerId = k.PlayerId;
        s.Playerjugar = k.Playerjugar;
        EXPECT_EQ(s.local_slot(slot::playerid), k.por_playerid);
        EXPECT_EQ(s.local_slot(slot::PlayerId), k.por_PlayerId);
        EXPECT_EQ(s.local_slot(slot::commanded), k.por_commanded);
    }
}

}  // namespace
