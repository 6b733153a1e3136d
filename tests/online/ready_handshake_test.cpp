#include <gtest/gtest.h>

#include "online/relayngo.h"
#include "support/online/room_battle.h"

namespace {

using namespace online_test;

constexpr int online_type = 2;
constexpr int four_vs_type = 4;

void loaded(room_peer& p) {
    online::fake::deploy_small_battle(p, p.sesion().Playerss);
    p.flujo().d.todocargado = true;
}

// The battle proper begins once the host has a ready signal of every player, its own
// included; the lobby goes at that moment.
TEST(ReadyHandshake, TheBattleBeginsWhenEveryPlayerHasLoaded) {
    online_room room;
    const auto peers = matched_peers(room, four_vs_type, 3);
    loaded(*peers[0]);
    loaded(*peers[1]);
    room.run(2.0);
    for (room_peer* p : peers) EXPECT_FALSE(p->relay().finrungame);
    EXPECT_TRUE(peers[0]->lobby().currentLobby);
    loaded(*peers[2]);
    room.run(0.5);
    for (room_peer* p : peers) EXPECT_TRUE(p->relay().finrungame) << p->nombre;
    EXPECT_FALSE(peers[0]->lobby().currentLobby) << "the lobby is deleted at the end of the handshake";
    EXPECT_EQ(peers[0]->relay().jugadores_datosenviadospre, 3);
}

// A ready signal counts once per player, however often it comes, and only the host's
// start signal starts anyone.
TEST(ReadyHandshake, RepeatedAndForgedSignalsStartNobody) {
    online_room room;
    const auto peers = matched_peers(room, four_vs_type, 3);
    loaded(*peers[0]);
    loaded(*peers[1]);
    plat::network_manager& red = peers[1]->servicios->network();
    for (int i = 0; i < 3; ++i) red.send_named_message(online::msg_listo, 0, "1");
    red.send_named_message(online::msg_empezar, 0, "1");
    room.run(2.0);
    for (room_peer* p : peers) EXPECT_FALSE(p->relay().finrungame) << p->nombre;
}

// A second start signal does not start the battle again: it switches host migration off.
TEST(ReadyHandshake, ASecondStartSignalOnlyEndsHostMigration) {
    online_room room;
    const auto peers = battle_of(room, four_vs_type, 3);
    for (room_peer* p : peers) EXPECT_TRUE(p->relay().reconectar);
    peers[0]->servicios->network().send_named_message_to_all(online::msg_empezar, "1");
    room.run(0.5);
    for (room_peer* p : peers) {
        EXPECT_TRUE(p->relay().finrungame);
        EXPECT_FALSE(p->relay().reconectar) << p->nombre;
    }
}

// A peer that never loads: 40 seconds after the start every peer begins on its own.
TEST(ReadyHandshake, FortySecondsAfterTheStartTheBattleBeginsAnyway) {
    online_room room;
    const auto peers = matched_peers(room, online_type, 2);
    loaded(*peers[0]);
    room.run(39.5);
    EXPECT_FALSE(peers[0]->relay().finrungame);
    room.run(1.0);
    EXPECT_TRUE(peers[0]->relay().finrungame);
    EXPECT_TRUE(peers[1]->relay().finrungame);
}

}  // namespace
