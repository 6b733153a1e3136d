/*
 * Runs the real services program and talks to it over HTTP, checking status codes and JSON replies
 * for sign-in, lobbies, events and relay calls. The fixture gives each of its tests a fresh server
 * and a client bound to that server's port, so no lobby or allowance carries over. Tests that need
 * tight limits or a short expiry start a further process with their own options. Each test first
 * asserts that its server started, then signs players in, since the other calls carry a player's
 * token.
 */
#include "servers/harness/services_process.h"
#include "support/servers/services_client.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;

using test_support::service_player;

class ServicesApi : public testing::Test {
protected:
    // The event wait of 2 is the upper bound the held-poll test measures against.
    ServicesApi() : server_(ORMGARD_SERVICES_EXE, {"--event-wait", "2"}), client_(server_.port("http")) {}

    service_player sign_in() { return client_.sign_in(); }
    httplib::Result call(const service_player& p, const std::string& method, const std::string& path, const json& body = {}) {
        return client_.call(p, method, path, body);
    }
    json create_body(const service_player& p) { return test_support::services_client::lobby_body(p, 2); }

    // The server must stay declared before the client: members are built in this order, and the
    // client's constructor argument asks the server for its port.
    srv::harness::services_process server_;
    test_support::services_client client_;
};

TEST_F(ServicesApi, TwoPlayersMeetAndEachSeesTheJoinAndTheStartSignal) {
    ASSERT_TRUE(server_.started()) << server_.first_line();
    const service_player host = sign_in();
    const service_player guest = sign_in();
    EXPECT_NE(host.id, guest.id);

    const auto created = call(host, "POST", "/v1/lobbies", create_body(host));
    ASSERT_EQ(created->status, 200) << created->body;
    const json lobby = json::parse(created->body);
    const std::string id = lobby.at("id");

    // Both filters must match the lobby made by create_body. The same request is used for the
    // guest and later for the late player, so the different answers come from the lobby's state
    // and not from the filters.
    const auto join = [](const service_player& p) {
        return json{{"filters", {{{"field", "AvailableSlots"}, {"op", "GT"}, {"value", "0"}},
                                 {{"field", "N1"}, {"op", "EQ"}, {"value", "11"}}}},
                    {"player", {{"id", p.id}}}};
    };
    const auto joined = call(guest, "POST", "/v1/lobbies/quickjoin", join(guest));
    ASSERT_EQ(joined->status, 200) << joined->body;
    EXPECT_EQ(json::parse(joined->body).at("players").size(), 2u);

    ASSERT_EQ(call(host, "PUT", "/v1/lobbies/" + id, {{"isPrivate", true}})->status, 200);
    for (const service_player& p : {host, guest}) {
        // Polling from 1 skips the creation and leaves the guest's join and the switch to private,
        // in that order. wait=0 makes the server answer at once, and host and guest must both get
        // the same two events.
        const auto events = call(p, "GET", "/v1/lobbies/" + id + "/events?since=1&wait=0");
        ASSERT_EQ(events->status, 200);
        const json list = json::parse(events->body).at("events");
        ASSERT_EQ(list.size(), 2u) << events->body;
        EXPECT_EQ(list[0].at("playersJoined"), json::array({guest.id}));
        EXPECT_TRUE(list[1].at("isPrivateChanged").get<bool>());
        EXPECT_TRUE(list[1].at("lobby").at("isPrivate").get<bool>());
    }
    const service_player late = sign_in();
    const auto again = call(late, "POST", "/v1/lobbies/quickjoin", join(late));
    // The filters that matched for the guest find nothing now that the guest has joined and the
    // lobby is private.
    EXPECT_EQ(again->status, 404);
    EXPECT_EQ(json::parse(again->body).at("reason"), "NoOpenLobby");
}

TEST_F(ServicesApi, AHeldEventPollAnswersAsSoonAsTheLobbyChanges) {
    ASSERT_TRUE(server_.started());
    const service_player host = sign_in();
    const json lobby = json::parse(call(host, "POST", "/v1/lobbies", create_body(host))->body);
    const std::string id = lobby.at("id");
    // The poll blocks its thread, so it gets a client of its own while the main thread keeps using
    // client_. The read timeout of ten seconds is well above the two-second wait, so a slow answer
    // shows up as a late one and not as a broken connection.
    httplib::Client poller("127.0.0.1", server_.port("http"));
    poller.set_read_timeout(10, 0);
    std::optional<httplib::Result> held;
    const auto start = std::chrono::steady_clock::now();
    std::thread waiting([&] {
        // The result can be moved but not copied, hence emplace into an optional that starts
        // empty.
        held.emplace(poller.Get(("/v1/lobbies/" + id + "/events?since=1&wait=2").c_str(),
                          httplib::Headers{{"Authorization", "Bearer " + host.token}}));
    });
    // Gives the poll time to reach the server and be held. If the update came first, the test
    // would no longer exercise the waiting.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    call(host, "PUT", "/v1/lobbies/" + id + "/players/" + host.id, {{"allocationId", "alloc-1"}});
    // The join must come before held is read, as nothing else orders the two threads.
    waiting.join();
    ASSERT_TRUE(held && *held);
    // The clock started before the poll and the change came about 200 ms later. A poll that sat
    // out its full two seconds would go past 1500 ms and fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    const json list = json::parse((*held)->body).at("events");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].at("lobby").at("players")[0].at("allocationId"), "alloc-1");
}

TEST_F(ServicesApi, RequestsOutsideTheCallersRightsOrLimitsAreRefused) {
    ASSERT_TRUE(server_.started());
    const service_player host = sign_in();
    const service_player other = sign_in();
    const json lobby = json::parse(call(host, "POST", "/v1/lobbies", create_body(host))->body);
    const std::string id = lobby.at("id");
    const service_player stranger{"x", "not-a-token"};
    struct refusal {
        const char* what;
        httplib::Result result;
        int status;
    };
    // All the requests run in order while this array is being filled, before the first status is
    // checked. The expected codes tell the kinds of refusal apart: 401 for a token the server does
    // not know, 403 for a known player acting on what belongs to another, 400 for a malformed join
    // code and 404 for a well-formed one that matches nothing.
    const refusal cases[] = {
        {"no token", call(stranger, "POST", "/v1/lobbies", create_body(host)), 401},
        {"a player creating for another", call(other, "POST", "/v1/lobbies", create_body(host)), 403},
        {"a non-member deleting", call(other, "DELETE", "/v1/lobbies/" + id), 403},
        {"a non-member reading events", call(other, "GET", "/v1/lobbies/" + id + "/events"), 403},
        {"a path id of another form", call(host, "DELETE", "/v1/lobbies/..%2F..%2Fx"), 404},
        {"a malformed join code", call(host, "POST", "/v1/relay/join", {{"joinCode", "abc'; --"}}), 400},
        {"an unknown join code", call(host, "POST", "/v1/relay/join", {{"joinCode", "ZZZZ9999"}}), 404},
        {"another host's join code", call(other, "GET", "/v1/relay/allocations/alloc-1-x/joincode"), 404},
        {"a body that is not JSON", call(host, "POST", "/v1/lobbies", json("[")), 400},
        {"an oversized body", call(host, "POST", "/v1/lobbies", {{"name", std::string(70000, 'a')}}), 413},
    };
    for (const auto& c : cases) {
        // A result is false when no reply came at all, and reading its status would then be
        // invalid, so this stops the test first.
        ASSERT_TRUE(c.result) << c.what;
        EXPECT_EQ(c.result->status, c.status) << c.what << ": " << c.result->body;
    }
}

TEST_F(ServicesApi, NumbersMustBeWholeAndInRangeNeverCutToFit) {
    ASSERT_TRUE(server_.started());
    const service_player host = sign_in();
    const auto create_with = [&](const json& max) {
        json body = create_body(host);
        body["maxPlayers"] = max;
        return call(host, "POST", "/v1/lobbies", body);
    };
    struct number_case {
        const char* what;
        json value;
        int status;
    };
    // Several values would turn into a valid 2 if they were cut to fit: 4294967298 is 2^32 + 2,
    // -4294967294 is -2^32 + 2, and 2.9 loses its fraction. A 200 for one of these would mean the
    // server narrowed the number before checking its range.
    const number_case cases[] = {
        {"a number past 32 bits", json(4294967298ull), 400},
        {"a fraction", json(2.9), 400},
        {"a number past every integer", json(1e30), 400},
        {"a negative number past 32 bits", json(-4294967294ll), 400},
        {"a number as text", json("2"), 400},
        {"a whole number out of the lobby's range", json(0), 400},
        {"a whole number in range", json(2), 200},
    };
    for (const auto& c : cases) {
        const auto res = create_with(c.value);
        ASSERT_TRUE(res) << c.what;
        EXPECT_EQ(res->status, c.status) << c.what << ": " << res->body;
        if (res->status == 200) {
            EXPECT_EQ(json::parse(res->body).at("maxPlayers"), 2) << c.what;
        }
    }
    const std::string id = json::parse(create_with(2)->body).at("id");
    // The same rule holds for updates and relay allocations: 3.5 and 4294967299, which is 2^32 +
    // 3, would both shrink to 3, the value the last call shows to be acceptable.
    EXPECT_EQ(call(host, "PUT", "/v1/lobbies/" + id, {{"maxPlayers", 3.5}})->status, 400);
    EXPECT_EQ(call(host, "POST", "/v1/relay/allocations", {{"maxConnections", 4294967299ull}})->status, 400);
    EXPECT_EQ(call(host, "POST", "/v1/relay/allocations", {{"maxConnections", 3}})->status, 200);
}

TEST_F(ServicesApi, APrivateBattlesCodeNeverLeavesTheServer) {
    ASSERT_TRUE(server_.started());
    const service_player host = sign_in();
    json body = create_body(host);
    body["data"]["Codigo"] = {{"value", "12345689"}, {"visibility", "hidden"}, {"index", "N5"}};
    const auto created = call(host, "POST", "/v1/lobbies", body);
    ASSERT_EQ(created->status, 200) << created->body;
    const std::string id = json::parse(created->body).at("id");
    const auto join = [&](const service_player& p, const char* op, const char* value) {
        return call(p, "POST", "/v1/lobbies/quickjoin",
                    {{"filters", {{{"field", "N5"}, {"op", op}, {"value", value}}}}, {"player", {{"id", p.id}}}});
    };
    const service_player prober = sign_in();
    // The hidden value is greater than 10000000, so a working range filter would match. It has to
    // answer 404, or repeated halving of the range would reveal the code; only an exact match may
    // find the lobby.
    const auto ranged = join(prober, "GT", "10000000");
    EXPECT_EQ(ranged->status, 404);
    EXPECT_EQ(join(prober, "EQ", "12345688")->status, 404);
    const service_player guest = sign_in();
    const auto joined = join(guest, "EQ", "12345689");
    ASSERT_EQ(joined->status, 200) << joined->body;
    const auto renamed = call(host, "PUT", "/v1/lobbies/" + id, {{"name", "EFGH5678"}});
    const auto events = call(guest, "GET", "/v1/lobbies/" + id + "/events?since=0&wait=0");
    // The host's own replies are searched too, so the code is not even echoed to the player who
    // set it. Neither the value nor its field name may appear.
    for (const auto* reply : {&created, &joined, &renamed, &events}) {
        EXPECT_EQ((*reply)->body.find("12345689"), std::string::npos) << (*reply)->body;
        EXPECT_EQ((*reply)->body.find("Codigo"), std::string::npos) << (*reply)->body;
    }
    // Shows that the events reply really carries lobby data, so the searches above did not pass on
    // an empty body.
    EXPECT_NE(events->body.find("EFGH5678"), std::string::npos);
}

TEST_F(ServicesApi, QuickJoinsBeyondTheAllowanceGet429) {
    srv::harness::services_process strict(ORMGARD_SERVICES_EXE, {"--quick-join-burst", "2", "--quick-join-every", "60"});
    ASSERT_TRUE(strict.started());
    httplib::Client http("127.0.0.1", strict.port("http"));
    const json signed_in = json::parse(http.Post("/v1/auth/anonymous", "{}", "application/json")->body);
    const httplib::Headers auth{{"Authorization", "Bearer " + signed_in.at("token").get<std::string>()}};
    const std::string join = json{{"filters", json::array()}, {"player", {{"id", signed_in.at("playerId")}}}}.dump();
    std::vector<int> statuses;
    for (int i = 0; i < 3; ++i) statuses.push_back(http.Post("/v1/lobbies/quickjoin", auth, join, "application/json")->status);
    // No lobby exists here, so the first two joins find nothing, yet they still use up the burst
    // of two and the third is refused.
    EXPECT_EQ(statuses, (std::vector<int>{404, 404, 429}));
    const auto limited = http.Post("/v1/lobbies/quickjoin", auth, join, "application/json");
    EXPECT_EQ(json::parse(limited->body).at("reason"), "RateLimited");
}

TEST(ServicesLimits, PlayersAndAddressesKeepTheirAllowances) {
    // The exact counts below depend on the long intervals: nothing may be given back while the
    // test runs. Each new request added here also shifts the address total.
    srv::harness::services_process strict(ORMGARD_SERVICES_EXE,
                                          {"--player-calls-burst", "3", "--player-calls-every", "3600", "--sign-ups-burst", "2",
                                           "--sign-ups-every", "3600", "--address-requests-burst", "10",
                                           "--address-requests-every", "3600"});
    ASSERT_TRUE(strict.started());
    test_support::services_client here(strict.port("http"), "127.0.0.6");
    const service_player a = here.sign_in();
    const service_player b = here.sign_in();
    const auto third = here.http().Post("/v1/auth/anonymous", "{}", "application/json");
    ASSERT_FALSE(a.id.empty() || b.id.empty());
    EXPECT_EQ(third->status, 429) << "a third new player from one address";
    // Signing in again with a known id and token passes although the address has spent both its
    // sign-ups. It takes nothing from the player's three calls either, as the loop below shows.
    EXPECT_EQ(here.sign_in({{"playerId", a.id}, {"token", a.token}}).id, a.id) << "a returning player is no new one";

    std::vector<int> calls;
    for (int i = 0; i < 4; ++i) calls.push_back(here.call(a, "POST", "/v1/lobbies/lobby-9/heartbeat")->status);
    EXPECT_EQ(calls, (std::vector<int>{404, 404, 404, 429})) << "each player's calls";
    EXPECT_EQ(here.call(b, "POST", "/v1/lobbies/lobby-9/heartbeat")->status, 404) << "another player's own allowance";

    // Nine requests so far from 127.0.0.6: one more is allowed, then none.
    EXPECT_EQ(here.http().Get("/v1/health")->status, 200);
    // The nine are four sign-ins, four heartbeats by a and one by b. The two answered with 429
    // count as well; without them this request would still be within the ten.
    EXPECT_EQ(here.http().Get("/v1/health")->status, 429);
    test_support::services_client elsewhere(strict.port("http"), "127.0.0.7");
    EXPECT_FALSE(elsewhere.sign_in().id.empty()) << "another address";
}

TEST(ServicesLimits, ASignInUnusedPastItsExpiryIsForgotten) {
    // About two seconds; ages count in whole seconds.
    srv::harness::services_process quick(ORMGARD_SERVICES_EXE, {"--sign-in-expiry-days", "0.000025"});
    ASSERT_TRUE(quick.started());
    test_support::services_client client(quick.port("http"));
    const service_player p = client.sign_in();
    EXPECT_EQ(client.call(p, "POST", "/v1/lobbies/lobby-9/heartbeat")->status, 404);
    // At 3.2 seconds the age is at least 3 in whole seconds, clearly past 2.16. A sleep just over
    // the expiry could still be counted as 2.
    std::this_thread::sleep_for(std::chrono::milliseconds(3200));
    EXPECT_EQ(client.call(p, "POST", "/v1/lobbies/lobby-9/heartbeat")->status, 401);
    // Even the right id and token bring back a different player once the sign-in is forgotten.
    EXPECT_NE(client.sign_in({{"playerId", p.id}, {"token", p.token}}).id, p.id);
}

TEST_F(ServicesApi, AnEarlierSignInKeepsItsPlayerId) {
    ASSERT_TRUE(server_.started());
    const service_player first = sign_in();
    const json again = {{"playerId", first.id}, {"token", first.token}};
    const auto same = client_.http().Post("/v1/auth/anonymous", again.dump(), "application/json");
    EXPECT_EQ(json::parse(same->body).at("playerId"), first.id);
    const json forged = {{"playerId", first.id}, {"token", "00000000000000000000000000000000"}};
    // A known id with the wrong token yields a new player, not an error, so the id alone never
    // hands over the earlier player.
    const auto fresh = client_.http().Post("/v1/auth/anonymous", forged.dump(), "application/json");
    EXPECT_NE(json::parse(fresh->body).at("playerId"), first.id);
}

TEST_F(ServicesApi, StopsOnTermWithExitStatusZero) {
    ASSERT_TRUE(server_.started());
    EXPECT_EQ(server_.stop(), 0);
}

}  // namespace
