/*
 * Each test puts two or three peers in one simulated room, issues orders through a peer's relay,
 * moves the room's clock on and compares the ticks at which each battle queue holds them. An order
 * waits in its originator's movimientoslista while peers propose ticks; the host's commit then
 * puts it in the queues and in compromisos. Ticks are set before an order is issued wherever a
 * test expects exact numbers, because proposals are worked out from them. Latency decides which
 * answers come in time, and go_over_to_machine ends the agreement and leaves the peer to run its
 * orders alone.
 */
#include <gtest/gtest.h>

#include "online/move_command.h"
#include "online/online_orders.h"
#include "online/relayngo.h"
#include "support/online/room_battle.h"
#include "support/platform/log_capture.h"

namespace {

using namespace online_test;
using online::fase;
using online::move_command;
using online::relayngo;

constexpr int online_type = 2;
constexpr int four_vs_type = 4;

struct orden {
    // The fractions matter: an order that went through a message comes back as 120 and 340, one
    // run locally keeps 120.7 and 340.2, so the queued point shows which road it took.
    sim::vec3 punto{120.7f, 0.0f, 340.2f};
    sim::vec3 origen{118.0f, 0.0f, 335.9f};
    bool division = true;
    int playermid = -1;
};

// Returns whether the relay took the order on. True does not mean it is queued: while the
// agreement is in force, that waits for the commit.
bool issue(room_peer& p, int soldado, float tick, orden o = {}) {
    return p.relay().CmdOnChangeTouch(o.punto, soldado, o.origen, tick, o.division, o.playermid);
}

// A raw message as a misbehaving peer would send it.
void send_raw(room_peer& p, const move_command& m, plat::client_id to = 0) {
    // Goes straight to the network and past CmdOnChangeTouch, so a refusal has to come from the
    // receiving side.
    p.servicios->network().send_named_message(online::msg_orden, to, online::text_of(m));
}

move_command command(int soldado, std::int64_t tick, fase phase) {
    // These are the default orden's points cut to whole units, in the message's field order:
    // point, soldier, origin, tick, division, playermid, phase.
    return {120, 0, 340, soldado, 118, 0, 335, tick, true, -1, phase};
}

TEST(MoveAgreement, AClientsOrderIsCommittedForTheLargestProposal) {
    online_room room;
    const auto peers = battle_of(room, online_type, 2);
    room_peer& host = *peers[0];
    room_peer& client = *peers[1];
    client.servicios->set_latency(0.05);
    // A proposal is the later of the order's tick and the peer's own, plus 30. For an order at 500
    // the host gives 520 + 30 = 550 and the client 510 + 30 = 540.
    set_ticks({{&host, 520}, {&client, 510}});
    const int soldado = soldier_of_slot(client, 1);
    ASSERT_TRUE(issue(client, soldado, 500.0f));
    // The pending entry is the order's key, not its message: tick 500 is left out and the phase is
    // written as 0, so the entry still matches when the tick changes.
    EXPECT_EQ(client.relay().movimientoslista.front(),
              "120*0*340*" + std::to_string(soldado) + "*118*0*335*True*-1*0");
    room.run(1.0);
    // Proposals 550 (the host's) and 540; both queue the order for 550, in whole units.
    EXPECT_EQ(queued_ticks(host), std::vector<int>{550});
    EXPECT_EQ(queued_ticks(client), std::vector<int>{550});
    EXPECT_TRUE(client.relay().movimientoslista.empty());
    const auto& q = client.batalla().movimientos;
    // Entries of movimientos can be inactive, so the order is looked for by its flag and not by
    // position.
    const auto m = std::find_if(q.begin(), q.end(), [](const auto& o) { return o.activo; });
    EXPECT_EQ(m->touch.x, 120.0f);
    EXPECT_EQ(m->touch.z, 340.0f);
    EXPECT_EQ(m->touch2.z, 335.0f);
    EXPECT_EQ(host.relay().compromisos.size(), 1u);
    EXPECT_EQ(client.relay().commits_tarde, 0);
}

TEST(MoveAgreement, TheHostsOwnOrderGoesThroughItsOwnMessages) {
    online_room room;
    const auto peers = battle_of(room, online_type, 2);
    room_peer& host = *peers[0];
    room_peer& client = *peers[1];
    set_ticks({{&host, 520}, {&client, 510}});
    ASSERT_TRUE(issue(host, soldier_of_slot(host, 0), 521.0f));
    room.run(0.5);
    // Here the order's tick, 521, is later than the host's 520, so it sets the proposal: 521 + 30
    // = 551.
    EXPECT_EQ(queued_ticks(host), std::vector<int>{551});
    EXPECT_EQ(queued_ticks(client), std::vector<int>{551});
}

// With two of three peers far away, the host commits alone 10 s after its own proposal, for
// that proposal + 120; their late answers then commit nothing more.
TEST(MoveAgreement, AnUnansweredTallyTimesOutAndLateAnswersAreIgnored) {
    online_room room;
    const auto peers = battle_of(room, four_vs_type, 3);
    room_peer& host = *peers[0];
    set_ticks({{peers[0], 520}, {peers[1], 500}, {peers[2], 500}});
    // Latency counts one way. An answer needs 12 s for the round trip and so misses the host's 10
    // s limit.
    peers[1]->servicios->set_latency(6.0);
    peers[2]->servicios->set_latency(6.0);
    test_support::log_capture log;
    ASSERT_TRUE(issue(host, soldier_of_slot(host, 0), 521.0f));
    room.run(9.9);
    EXPECT_TRUE(queued_ticks(host).empty());
    room.run(0.3);
    // The host's proposal is 521 + 30 = 551, and the timeout adds 120, which gives 671.
    EXPECT_EQ(queued_ticks(host), std::vector<int>{671});
    // Long enough for the late proposals to reach the host at about 12 s and for its commit to
    // reach the far peers at about 16 s. A second commit would show as a second queued tick.
    room.run(30.0);
    EXPECT_EQ(queued_ticks(host), std::vector<int>{671});
    EXPECT_EQ(queued_ticks(*peers[1]), std::vector<int>{671});
    EXPECT_EQ(queued_ticks(*peers[2]), std::vector<int>{671});
    EXPECT_TRUE(log.contains("late proposal"));
}

TEST(MoveAgreement, TheSameOrderIssuedTwiceIsPendingOnceAndQueuedOncePerCommit) {
    online_room room;
    const auto peers = battle_of(room, online_type, 2);
    room_peer& client = *peers[1];
    client.servicios->set_latency(0.1);
    const int soldado = soldier_of_slot(client, 1);
    ASSERT_TRUE(issue(client, soldado, 40.0f));
    ASSERT_TRUE(issue(client, soldado, 40.0f));
    EXPECT_EQ(client.relay().movimientoslista.size(), 1u);
    room.run(2.0);
    EXPECT_TRUE(client.relay().movimientoslista.empty());
    for (room_peer* p : peers) {
        // The number of commits is left open; what must hold is that each one queued the order
        // exactly once on this peer.
        EXPECT_EQ(queued_ticks(*p).size(), p->relay().compromisos.size());
        EXPECT_FALSE(queued_ticks(*p).empty());
    }
    EXPECT_EQ(queued_ticks(*peers[0]), queued_ticks(client));
}

// An originator whose messages never arrive resends at 20, 30, 40 and 50 s, falls back to
// the machine at 60 s and runs the order itself, as issued.
TEST(MoveAgreement, UnansweredOrdersAreResentThenRunLocallyAfterTheFallback) {
    online_room room;
    const auto peers = battle_of(room, online_type, 2);
    room_peer& client = *peers[1];
    // With this latency nothing arrives within the test, so the client acts on its own timers
    // alone.
    client.servicios->set_latency(1000.0);
    const double desde = room.now();
    ASSERT_TRUE(issue(client, soldier_of_slot(client, 1), 500.0f));
    const std::string clave = client.relay().movimientoslista.front();
    for (const double t : {19.9, 20.1, 30.1, 40.1, 50.1}) {
        // run takes a duration, so the time still to go is worked out from the start; the steps
        // then do not add up their rounding.
        room.run(desde + t - room.now());
        // The first resend comes at 20 s: 19.9 gives 0, 20.1 gives (20.1 - 10) / 10 = 1 and 50.1
        // gives 4.
        const int esperados = t < 20.0 ? 0 : static_cast<int>((t - 10.0) / 10.0);
        EXPECT_EQ(client.relay().movimientoslistaveces[clave], esperados) << "at " << t << " s";
    }
    EXPECT_FALSE(client.relay().jugar);
    room.run(desde + 60.1 - room.now());
    EXPECT_TRUE(client.relay().jugar);
    EXPECT_TRUE(client.sesion().jugar);
    EXPECT_TRUE(client.relay().movimientoslista.empty());
    // This must stop the test on a mismatch, because the result of the search below is
    // dereferenced without a check.
    ASSERT_EQ(queued_ticks(client), std::vector<int>{500});
    const auto& q = client.batalla().movimientos;
    const auto m = std::find_if(q.begin(), q.end(), [](const auto& o) { return o.activo; });
    EXPECT_FLOAT_EQ(m->touch.x, 120.7f);
}

TEST(MoveAgreement, APendingOrderCheckedAfterTheFallbackRunsWithoutAResend) {
    online_room room;
    const auto peers = battle_of(room, online_type, 2);
    room_peer& client = *peers[1];
    client.servicios->set_latency(1000.0);
    ASSERT_TRUE(issue(client, soldier_of_slot(client, 1), 300.0f));
    const std::string clave = client.relay().movimientoslista.front();
    // Called while the order is still pending and before its first check at 20 s. That check must
    // then run the order at its own tick, 300, and count no resend.
    client.relay().go_over_to_machine();
    room.run(20.5);
    EXPECT_EQ(client.relay().movimientoslistaveces.count(clave), 0u);
    EXPECT_EQ(queued_ticks(client), std::vector<int>{300});
    // After the fallback orders take the offline road straight away.
    EXPECT_TRUE(client.relay().jugar);
}

// Who may send what: a peer orders only its own slot, commits and calls come only from the
// host, and a message whose fields do not read is dropped by everyone.
TEST(MoveAgreement, SendersAndPhasesAreChecked) {
    online_room room;
    const auto peers = battle_of(room, online_type, 2);
    room_peer& host = *peers[0];
    room_peer& client = *peers[1];
    const int del_anfitrion = soldier_of_slot(host, 0);
    test_support::log_capture log;
    EXPECT_FALSE(issue(client, del_anfitrion, 40.0f)) << "not the client's division";
    // From here on the messages skip the client's own check, which has just refused the same
    // soldier.
    send_raw(client, command(del_anfitrion, 40, fase::peticion));
    send_raw(client, command(soldier_of_slot(client, 1), 40, fase::compromiso));
    send_raw(client, command(soldier_of_slot(client, 1), 40, fase::llamada));
    send_raw(client, command(soldier_of_slot(client, 1), host.batalla().tiempobucle + 2001, fase::peticion));
    client.servicios->network().send_named_message(online::msg_orden, 0, "1*2*3");
    client.servicios->network().send_named_message(online::msg_orden, 0, std::string(300, '1'));
    move_command fuera = command(soldier_of_slot(client, 1), 40, fase::peticion);
    // An origin x of -2 marks an attack, and the origin z then carries the target soldier's index.
    fuera.ox = -2;
    fuera.oz = 1 << 20;  // an attack on a soldier that does not exist
    send_raw(client, fuera);
    // Longer than the 10 s after which a tally commits without answers, so a wrongly accepted
    // request would have reached a queue by now.
    room.run(12.0);
    for (room_peer* p : peers) EXPECT_TRUE(queued_ticks(*p).empty()) << p->nombre;
    EXPECT_TRUE(log.contains("another slot"));
    EXPECT_TRUE(log.contains("not the host's"));
    EXPECT_TRUE(log.contains("too far ahead"));
    EXPECT_TRUE(log.contains("do not read"));
}

// The host refuses an order before its commit when some peer's queue could be full, so no
// peer ever drops a committed order.
TEST(MoveAgreement, NoPeersQueueEverOverflows) {
    online_room room;
    const auto peers = battle_of(room, online_type, 2);
    room_peer& host = *peers[0];
    room_peer& client = *peers[1];
    test_support::log_capture log;
    int aceptadas = 0;
    for (int i = 0; i < soldados::total_movs + 5; ++i) {
        orden o;
        // Each order needs its own point. Equal orders share a key and would count as one pending
        // order, so the queue would not fill.
        o.punto.x = 10.0f + static_cast<float>(i);
        if (issue(host, soldier_of_slot(host, 0), 40.0f, o)) ++aceptadas;
        room.step();
    }
    EXPECT_EQ(aceptadas, soldados::total_movs);
    orden o;
    o.punto.x = 500.0f;
    // The client still takes the order on although the queues are full. The refusal comes from the
    // host and has to clear the pending entry, or the client would go on resending it.
    ASSERT_TRUE(issue(client, soldier_of_slot(client, 1), 40.0f, o));
    room.run(1.0);
    EXPECT_TRUE(client.relay().movimientoslista.empty()) << "the refusal reached its originator";
    for (room_peer* p : peers) EXPECT_EQ(queued_ticks(*p).size(), static_cast<std::size_t>(soldados::total_movs));
    EXPECT_FALSE(log.contains("order dropped"));
    EXPECT_TRUE(log.contains("refused by the host"));
}

// The road of the controls and the computer opponent: online through the agreement, the
// opponent's orders stamped with the current tick; after the fallback straight into the
// queue, the offline way.
TEST(MoveAgreement, TheOnlineOrderRoadLeadsToTheAgreementUntilTheFallback) {
    online_room room;
    const auto peers = battle_of(room, online_type, 2);
    room_peer& host = *peers[0];
    room_peer& client = *peers[1];
    set_ticks({{&host, 100}, {&client, 100}});
    online::online_orders ordenes(client.relay(), client.batalla(), client.sesion());
    sim::typed_order o;
    o.tocado = soldier_of_slot(client, 1);
    o.punto = {200.0f, 0.0f, 250.0f};
    ASSERT_TRUE(ordenes.send(o, 101, -1));
    EXPECT_TRUE(queued_ticks(client).empty()) << "nothing is queued before its commit";
    o.punto.x = 210.0f;
    ASSERT_TRUE(ordenes.send_now(o, -1));
    // The pending messages are stored under their keys, which begin with the point's x, so the
    // prefix 210 picks out the send_now order. That call was given no tick, and its message must
    // carry the battle's, 100.
    for (const auto& [clave, mensaje] : client.relay().movimientoslistamen) {
        if (clave.starts_with("210*")) {
            EXPECT_EQ(online::read_move_command(mensaje)->tick, 100);
        }
    }
    o.tocado = soldier_of_slot(host, 0);
    EXPECT_FALSE(ordenes.send(o, 101, -1)) << "another slot's division";
    room.run(0.5);
    // send_now's order gets 100 + 30 = 130 and the earlier send gets 101 + 30 = 131.
    EXPECT_EQ(queued_ticks(host), (std::vector<int>{130, 131}));
    EXPECT_EQ(queued_ticks(client), queued_ticks(host));
    client.relay().go_over_to_machine();
    o.tocado = soldier_of_slot(client, 1);
    ASSERT_TRUE(ordenes.send_now(o, -1));
    // Only the client has fallen back. Its new order is queued at once at 101, without the 30
    // ticks of a proposal, and the two committed orders stay.
    EXPECT_EQ(queued_ticks(client), (std::vector<int>{101, 130, 131}));
}

}  // namespace
