// Both servers face clients that misbehave: heads without end, slow and silent senders,
// many held event polls, many connections from one address. Every other caller must still
// be answered at once.
#include "servers/harness/raw_connection.h"
#include "servers/harness/server_process.h"
#include "servers/harness/services_process.h"
#include "support/servers/services_client.h"
#include "support/servers/test_certificate.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;
using srv::harness::raw_connection;
using srv::harness::server_process;
using srv::harness::services_process;
using steady = std::chrono::steady_clock;
using test_support::service_player;
using test_support::services_client;

// Timed with the steady clock, so a change of the system time cannot bend the result.
double seconds_of(const std::function<void()>& call) {
    const auto start = steady::now();
    call();
    return std::chrono::duration<double>(steady::now() - start).count();
}

// A text shorter than the prefix, even an empty one, compares as different, so a missing reply
// gives false.
bool starts_with(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// Sends header lines until the server stops taking them; how many bytes went out.
std::size_t flood_head(raw_connection& c, std::size_t at_most) {
    const std::string line = "X-Fill: " + std::string(100, 'a') + "\r\n";
    // Whole lines of 110 bytes until there are at least 16 KiB: 149 lines, 16390 bytes. A chunk
    // therefore never ends in the middle of a header.
    std::string chunk;
    while (chunk.size() < 16 * 1024) chunk += line;
    std::size_t sent = 0;
    if (!c.send("GET /v1/health HTTP/1.1\r\nHost: x\r\n")) return 0;
    while (sent < at_most && c.send(chunk)) {
        sent += chunk.size();
        // The short read lets the server's answer and its close be noticed between chunks; what
        // arrives is checked by the caller through received().
        c.receive(0.01);
        if (c.closed_by_server()) break;
    }
    // Whole chunks only, so the sum can pass at_most by less than one chunk. The opening lines are
    // not counted.
    return sent;
}

TEST(ServicesFront, AHeadWithoutEndIsCutAt431AndTheServerGoesOn) {
    services_process server(ORMGARD_SERVICES_EXE, {});
    ASSERT_TRUE(server.started());
    const long before = server.resident_kb();
    raw_connection flood(server.port("http"));
    ASSERT_TRUE(flood.connected());
    // Up to 8 MiB is offered and less than 1 MiB may be taken. The count is of bytes that send
    // accepted, which includes those still in socket buffers, so the limit is a loose one.
    const std::size_t sent = flood_head(flood, 8u << 20);
    flood.receive(2.0);
    EXPECT_LT(sent, 1u << 20) << "the server kept reading a head without end";
    EXPECT_TRUE(starts_with(flood.received(), "HTTP/1.1 431")) << flood.received().substr(0, 80);

    services_client client(server.port("http"));
    struct head_case {
        const char* what;
        httplib::Headers headers;
        int status;
    };
    httplib::Headers many;
    for (int i = 0; i < 65; ++i) many.emplace("X-Line-" + std::to_string(i), "1");
    const head_case cases[] = {
        {"65 header lines", many, 431},
        {"one header of 20 kB", {{"X-Big", std::string(20 * 1024, 'b')}}, 431},
        {"an ordinary head", {{"X-Small", "1"}}, 200},
    };
    for (const auto& c : cases) {
        const auto res = client.http().Get("/v1/health", c.headers);
        ASSERT_TRUE(res) << c.what;
        EXPECT_EQ(res->status, c.status) << c.what;
    }
    EXPECT_LT(server.resident_kb() - before, 16 * 1024) << "kB kept after the flood";
}

TEST(ServicesFront, SlowSendersAndHeldPollsOccupyNoWorker) {
    // Unfinished requests end after 2 seconds, while event polls may be held for 20, so the polls
    // are still open when the slow senders are cut.
    services_process server(ORMGARD_SERVICES_EXE, {"--request-seconds", "2", "--event-wait", "20"});
    ASSERT_TRUE(server.started());
    const int port = server.port("http");
    services_client client(port);

    // Four full lobbies of sixteen, every member holding an event poll.
    struct member {
        service_player who;
        std::string lobby;
        std::unique_ptr<raw_connection> poll;
    };
    // Filled lobby by lobby with the host first: 0 to 15 are the first lobby and 16 hosts the
    // second. The checks on answered and held polls rely on this order.
    std::vector<member> members;
    for (int l = 0; l < 4; ++l) {
        const service_player host = client.sign_in();
        const std::string lobby = client.create_lobby(host, 16);
        ASSERT_FALSE(lobby.empty());
        members.push_back({host, lobby, nullptr});
        for (int i = 1; i < 16; ++i) {
            const service_player guest = client.sign_in();
            // The join names no lobby. Each one is filled to sixteen before the next is created,
            // so a guest can only end up in the newest.
            const auto joined = client.join(guest);
            ASSERT_TRUE(joined && joined->status == 200);
            members.push_back({guest, lobby, nullptr});
        }
    }
    for (auto& m : members) {
        // The polls and the slow senders come from two loopback addresses, so that 64 of each do
        // not add up against the share of a single address.
        m.poll = std::make_unique<raw_connection>(port, "127.0.0.3");
        ASSERT_TRUE(m.poll->send("GET /v1/lobbies/" + m.lobby + "/events?since=16&wait=20 HTTP/1.1\r\nHost: x\r\n"
                                 "Authorization: Bearer " + m.who.token + "\r\n\r\n"));
    }
    std::vector<std::unique_ptr<raw_connection>> slow;
    for (int i = 0; i < 64; ++i) {
        slow.push_back(std::make_unique<raw_connection>(port, "127.0.0.2"));
        ASSERT_TRUE(slow.back()->send("GET /v1/health HTTP/1.1\r\n"));
    }

    double slowest = 0.0;
    for (int round = 0; round < 6; ++round) {
        // One more byte a round keeps the senders from looking idle, yet the head never ends. The
        // deadline must therefore run for the request as a whole and not restart with each byte.
        for (auto& s : slow) s->send("X");
        // The worst round counts, not the average, so a single stall fails the test.
        slowest = std::max(slowest, seconds_of([&] {
            const auto res = client.http().Get("/v1/health");
            EXPECT_TRUE(res && res->status == 200);
        }));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_LT(slowest, 0.5) << "seconds the health check waited";

    // A change answers the held polls of its lobby at once, and only those.
    ASSERT_EQ(client.call(members[0].who, "PUT", "/v1/lobbies/" + members[0].lobby, {{"name", "EFGH5678"}})->status, 200);
    int answered = 0;
    for (int i = 0; i < 16; ++i) {
        answered += members[static_cast<std::size_t>(i)].poll->receive_head(2.0).find("200 OK") != std::string::npos;
    }
    EXPECT_EQ(answered, 16);
    EXPECT_TRUE(members[16].poll->receive_head(0.2).empty()) << "another lobby's poll is still held";

    // Senders that never finish are cut at the request deadline.
    int cut = 0;
    for (auto& s : slow) {
        // Waits up to 3 seconds, longer than the 2-second deadline, so a sender that has not been
        // cut yet still has time to be. Both the 408 and the close are required.
        s->receive(3.0);
        cut += s->closed_by_server() && starts_with(s->received(), "HTTP/1.1 408");
    }
    EXPECT_EQ(cut, 64);
}

TEST(ServicesFront, OneAddressHoldsOnlyItsShareOfConnections) {
    services_process server(ORMGARD_SERVICES_EXE, {"--connections-per-address", "4"});
    ASSERT_TRUE(server.started());
    std::vector<std::unique_ptr<raw_connection>> held;
    // Four silent connections use up the whole share, and the vector keeps them open to the end.
    // The fifth gets its 503 without having sent a request.
    for (int i = 0; i < 4; ++i) held.push_back(std::make_unique<raw_connection>(server.port("http"), "127.0.0.4"));
    raw_connection one_more(server.port("http"), "127.0.0.4");
    one_more.receive(2.0);
    EXPECT_TRUE(starts_with(one_more.received(), "HTTP/1.1 503")) << one_more.received();
    EXPECT_TRUE(one_more.closed_by_server());
    services_client elsewhere(server.port("http"));
    const auto res = elsewhere.http().Get("/v1/health");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
}

class RankingFront : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tls_.made());
        server_ = std::make_unique<server_process>(
            ORMGARD_RANKING_EXE,
            std::vector<std::string>{"--cert", tls_.cert(), "--key", tls_.key(), "--db", tls_.file("r.db"), "--request-seconds", "1"},
            std::map<std::string, std::string>{{"ORMGARD_RANKING_ACCESS", "test-access-1"}});
        ASSERT_TRUE(server_->started());
        client_ = std::make_unique<httplib::SSLClient>("127.0.0.1", server_->port("https"));
        client_->set_ca_cert_path(tls_.cert().c_str());
        client_->enable_server_certificate_verification(true);
        // Far above the half second the tests allow, so a slow answer is measured instead of being
        // lost to the client's own timeout.
        client_->set_read_timeout(5, 0);
    }
    int total_status(const httplib::Headers& headers = {}) {
        const auto res = client_->Get("/ormgard/ormgarddb.php?secu=test-access-1&tipo=total", headers);
        // No reply at all becomes 0, which matches no expected status, so the caller's check fails
        // without touching an empty result.
        return res ? res->status : 0;
    }

    // Declared first so that it is destroyed last: the server uses its certificate, key and
    // database files.
    test_support::test_certificate tls_;
    std::unique_ptr<server_process> server_;
    std::unique_ptr<httplib::SSLClient> client_;
};

TEST_F(RankingFront, TricklingTlsConnectionsLockNoOneOut) {
    std::vector<std::unique_ptr<raw_connection>> slow;
    for (int i = 0; i < 16; ++i) {
        slow.push_back(std::make_unique<raw_connection>(server_->port("https"), "127.0.0.2"));
        // One byte now and one more each round leave the TLS handshake unfinished, so these
        // connections never get as far as a request.
        slow.back()->send("\x16");
    }
    double slowest = 0.0;
    for (int round = 0; round < 4; ++round) {
        for (auto& s : slow) s->send("\x03");
        slowest = std::max(slowest, seconds_of([&] { EXPECT_EQ(total_status(), 200); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_LT(slowest, 0.5) << "seconds the request waited";
    int cut = 0;
    // Closed without a byte in reply: with the handshake unfinished there is no session to carry
    // an HTTP status. The wait of 2 seconds is longer than the 1-second deadline.
    for (auto& s : slow) cut += s->receive(2.0).empty() && s->closed_by_server();
    EXPECT_EQ(cut, 16) << "handshakes that never end are closed at the deadline";
}

TEST_F(RankingFront, HeadsBeyondTheCapsGet431) {
    httplib::Headers many;
    for (int i = 0; i < 65; ++i) many.emplace("X-Line-" + std::to_string(i), "1");
    EXPECT_EQ(total_status(many), 431);
    EXPECT_EQ(total_status({{"X-Big", std::string(20 * 1024, 'b')}}), 431);
    // An ordinary request still gets its answer after the two refusals.
    EXPECT_EQ(total_status(), 200);
}

}  // namespace
