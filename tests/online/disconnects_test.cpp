#include <gtest/gtest.h>

#include <algorithm>

#include "online/move_command.h"
#include "online/online_modes.h"
#include "online/relayngo.h"
#include "support/online/room_battle.h"
#include "support/platform/log_capture.h"

namespace {

using namespace online_test;

constexpr int online_type = 2;
constexpr int four_vs_type = 4;
// The fake relay counts a link down this long as gone.
constexpr double link_lost_after = 7.0;

std::vector<int> computer_players(room_peer& p) {
    const battle_session& s = p.sesion();
    std::vector<int> v(s.enemigos.begin(), s.enemigos.begin() + s.cantenemigos);
    std::sort(v.begin(), v.end());
    return v;
}

TEST(Disconnects, APlayerWhoLeadsWinsAtOnceWhenTheOpponentIsLost) {
    online_room room;
    const auto peers = battle_of(room, online_type, 2);
    room_peer& host = *peers[0];
    host.batalla().playerganador = 0;
    peers[1]->servicios->set_link_up(false);
    room.run(link_lost_after);
    EXPECT_TRUE(host.relay().jugar);
    EXPECT_TRUE(host.sesion().jugar);
    EXPECT_TRUE(host.flujo().finpendiente) << "the battle ends as the leader's win";
    EXPECT_EQ(host.flujo().ganadorpendiente, 0);
    EXPECT_TRUE(host.flujo().darpremio);
    EXPECT_EQ(computer_players(host), std::vector<int>{1});
}

TEST(Disconnects, APlayerWithoutInternetPlaysOnForHalfTheGold) {
    online_room room;
    const auto peers = battle_of(room, online_type, 2);
    room_peer& client = *peers[1];
    client.servicios->set_internet(false);
    room.run(link_lost_after);
    EXPECT_TRUE(client.relay().jugar);
    EXPECT_FALSE(client.flujo().darpremio);
    EXPECT_FALSE(client.flujo().finpendiente);
    EXPECT_EQ(computer_players(client), std::vector<int>{0});
    EXPECT_EQ(client.sesion().soyserver, false);
    // No search follows: the battle has started.
    room.run(15.0);
    EXPECT_FALSE(client.lobby().currentLobby);
    EXPECT_FALSE(client.relay().soyserver);
    EXPECT_TRUE(online::disconnected_text(client.flujo().anadirorowin).ends_with("will be 75."));
}

// A 4VS client lost: the host plays its slot and tells everyone that host migration is
// off; a second loss is then the plain fallback.
TEST(Disconnects, AFourVsClientLostEndsHostMigration) {
    online_room room;
    const auto peers = battle_of(room, four_vs_type, 3);
    room_peer& host = *peers[0];
    peers[2]->servicios->set_link_up(false);
    room.run(link_lost_after);
    EXPECT_FALSE(host.relay().jugar);
    EXPECT_FALSE(host.relay().reconectar);
    EXPECT_FALSE(peers[1]->relay().reconectar);
    EXPECT_EQ(computer_players(host), (std::vector<int>{2, 3}));
    EXPECT_FALSE(host.relay().jugadoreslista[2].conectado);
    peers[1]->servicios->set_link_up(false);
    room.run(link_lost_after);
    EXPECT_TRUE(host.relay().jugar);
    EXPECT_EQ(computer_players(host), (std::vector<int>{1, 2, 3}));
}

// A commit of the lost host that only one survivor got, sent by the host straight to that
// survivor before its link went.
void commit_to_one(room_peer& host, plat::client_id to, int soldado) {
    const online::move_command m{100, 0, 200, soldado, 100, 0, 190, 400, true, -1, online::fase::compromiso};
    host.servicios->network().send_named_message(online::msg_orden, to, online::text_of(m));
}

// The 4VS host lost: client 1 hosts a new relay, client 2 finds it by the old join code,
// the new host drives slots 0 and 3, the survivors catch up on each other's commits and
// orders are agreed between them again.
TEST(Disconnects, TheFourVsHostLostMigratesToClientOne) {
    for (const plat::client_id solo : {plat::client_id{1}, plat::client_id{2}}) {
        online_room room;
        const auto peers = battle_of(room, four_vs_type, 3);
        test_support::log_capture log;
        room_peer& nuevo = *peers[1];
        room_peer& otro = *peers[2];
        commit_to_one(*peers[0], solo, soldier_of_slot(*peers[0], 0));
        room.step();
        peers[0]->servicios->set_link_up(false);
        ASSERT_TRUE(room.run_until([&] { return nuevo.relay().soyserver && otro.relay().conectado; }, 40.0))
            << "with the commit at client " << solo;
        room.run(1.0);
        EXPECT_FALSE(nuevo.relay().jugar || otro.relay().jugar);
        EXPECT_TRUE(nuevo.sesion().soyserver);
        EXPECT_EQ(computer_players(nuevo), (std::vector<int>{0, 3}));
        EXPECT_FALSE(otro.sesion().soyserver);
        EXPECT_FALSE(nuevo.lobby().currentLobby) << "the migration lobby goes once both are back";
        // The new join code admits to the relay: the log shows it redacted.
        EXPECT_TRUE(log.contains("new host's relay is " + nuevo.relay().joincode.substr(0, 2) + "******"));
        EXPECT_FALSE(log.contains(nuevo.relay().joincode));
        EXPECT_EQ(nuevo.relay().compromisos.size(), 1u);
        ASSERT_EQ(otro.relay().compromisos.size(), 1u);
        EXPECT_EQ(nuevo.relay().compromisos[0].mensaje, otro.relay().compromisos[0].mensaje);
        EXPECT_EQ(queued_ticks(nuevo), std::vector<int>{400});
        EXPECT_EQ(queued_ticks(otro), std::vector<int>{400});
        // The rejoined client's order is agreed by both, above every horizon either heard.
        ASSERT_TRUE(otro.relay().CmdOnChangeTouch({50, 0, 60}, soldier_of_slot(otro, 2), {40, 0, 50}, 10.0f, true, -1));
        room.run(1.0);
        EXPECT_EQ(queued_ticks(nuevo).size(), 2u);
        EXPECT_EQ(queued_ticks(nuevo), queued_ticks(otro));
        EXPECT_EQ(nuevo.relay().commits_tarde + otro.relay().commits_tarde, 0);
        room.run(30.0);
        EXPECT_FALSE(nuevo.relay().jugar || otro.relay().jugar) << "the 21-s check finds both connected";
    }
}

// Nobody can reach the lobby service after the host is lost: client 2 never finds the new
// host, and 21 seconds after the loss both play on alone.
TEST(Disconnects, WithoutTheNewHostsLobbyBothFallBackAfterTwentyOneSeconds) {
    online_room room;
    const auto peers = battle_of(room, four_vs_type, 3);
    peers[0]->servicios->set_link_up(false);
    room.backend().lose_service(true);
    ASSERT_TRUE(room.run_until([&] { return !peers[2]->relay().conectado; }, 10.0));
    room.run(20.8);
    EXPECT_FALSE(peers[1]->relay().jugar);
    EXPECT_FALSE(peers[2]->relay().jugar);
    room.run(0.4);
    EXPECT_TRUE(peers[1]->relay().jugar);
    EXPECT_TRUE(peers[2]->relay().jugar);
    EXPECT_EQ(computer_players(*peers[2]), (std::vector<int>{0, 1, 3}));
}

}  // namespace
