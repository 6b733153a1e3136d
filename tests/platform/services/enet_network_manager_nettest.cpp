#include "platform/services/enet_network_manager.h"
#include "platform/services/protocol/service_error.h"
#include "platform/services/rest_services.h"
#include "support/platform/net_loop.h"
#include "support/platform/signed_in_services.h"
#include "servers/harness/services_process.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

// One game process on the relay: its services, its network manager and what it heard.
struct peer {
    std::unique_ptr<plat::rest_services> services;
    plat::enet_network_manager net;
    std::vector<std::string> heard;   // "sender:payload"
    std::vector<std::string> events;  // "up:id", "down:id"

    void listen() {
        net.on_client_connected = [this](plat::client_id id) { events.push_back("up:" + std::to_string(id)); };
        net.on_client_disconnected = [this](plat::client_id id) { events.push_back("down:" + std::to_string(id)); };
        net.register_named_message("RpcServer_CustomMessage", [this](plat::client_id from, const std::string& payload) {
            heard.push_back(std::to_string(from) + ":" + payload);
        });
    }
};

class RelayMessaging : public testing::Test {
protected:
    explicit RelayMessaging(std::vector<std::string> args = {"--relay-timeout-ms", "2000"})
        : server_(ORMGARD_SERVICES_EXE, std::move(args)), http_(loop_.queue()) {
        loop_.poll_with([this] { http_.poll(); });
    }

    std::unique_ptr<peer> make_peer() {
        auto p = std::make_unique<peer>();
        p->services = test_support::signed_in_services(loop_, http_, server_.port("http"));
        p->listen();
        loop_.poll_with([raw = p.get()] { raw->net.poll(); });
        return p;
    }

    std::string host_relay(peer& host) {
        const auto allocation = loop_.value_of(host.services->create_allocation(2));
        EXPECT_TRUE(host.net.set_relay_server_data(allocation, "dtls"));
        EXPECT_TRUE(host.net.start_host());
        return loop_.value_of(host.services->get_join_code(allocation.allocation_id));
    }

    void join_relay(peer& client, const std::string& code) {
        const auto allocation = loop_.value_of(client.services->join_allocation(code));
        ASSERT_TRUE(client.net.set_relay_server_data(allocation, "dtls"));
        ASSERT_TRUE(client.net.start_client());
        ASSERT_TRUE(loop_.run_until([&] { return client.net.is_connected_client(); }));
    }

    srv::harness::services_process server_;
    test_support::net_loop loop_;
    plat::http_client http_;
};

TEST_F(RelayMessaging, AHostAndTwoClientsExchangeMessagesWithTrueSendersInOrder) {
    ASSERT_TRUE(server_.started());
    auto host = make_peer();
    auto one = make_peer();
    auto two = make_peer();
    const std::string code = host_relay(*host);
    EXPECT_EQ(host->events, std::vector<std::string>{"up:0"});  // the host's own connection, at once
    join_relay(*one, code);
    join_relay(*two, code);
    ASSERT_TRUE(loop_.run_until([&] { return host->events.size() == 3; }));
    EXPECT_EQ(host->events, (std::vector<std::string>{"up:0", "up:1", "up:2"}));
    EXPECT_EQ(one->events, std::vector<std::string>{"up:1"});
    EXPECT_EQ(two->events, std::vector<std::string>{"up:2"});
    EXPECT_EQ(host->net.connected_clients(), (std::vector<plat::client_id>{0, 1, 2}));

    const std::string name = "RpcServer_CustomMessage";
    EXPECT_TRUE(host->net.send_named_message_to_all(name, "h-all"));
    EXPECT_TRUE(host->net.send_named_message(name, 0, "h-self"));
    EXPECT_TRUE(host->net.send_named_message(name, 2, "h-two"));
    EXPECT_TRUE(host->heard.empty()) << "self-delivery waits for the next poll";
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(one->net.send_named_message(name, 0, "one-" + std::to_string(i)));
    EXPECT_TRUE(two->net.send_named_message(name, 0, "two"));
    EXPECT_FALSE(one->net.send_named_message(name, 2, "sideways"));
    EXPECT_FALSE(one->net.send_named_message_to_all(name, "everyone"));
    EXPECT_FALSE(one->net.send_named_message(name, 0, std::string(1025, 'x')));

    ASSERT_TRUE(loop_.run_until([&] { return host->heard.size() == 103 && one->heard.size() == 1 && two->heard.size() == 2; }));
    EXPECT_EQ(one->heard, std::vector<std::string>{"0:h-all"});
    EXPECT_EQ(two->heard, (std::vector<std::string>{"0:h-all", "0:h-two"}));
    std::vector<std::string> from_one;
    for (const auto& h : host->heard) {
        if (h.rfind("1:", 0) == 0) from_one.push_back(h);
        EXPECT_NE(h, "1:sideways");
    }
    ASSERT_EQ(from_one.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(from_one[i], "1:one-" + std::to_string(i));
    EXPECT_EQ(host->heard[0], "0:h-all");
    EXPECT_EQ(host->heard[1], "0:h-self");

    // Registering a name again replaces its handler.
    std::vector<std::string> replaced;
    two->net.register_named_message(name, [&](plat::client_id from, const std::string& p) {
        replaced.push_back(std::to_string(from) + ":" + p);
    });
    host->net.send_named_message(name, 2, "again");
    ASSERT_TRUE(loop_.run_until([&] { return replaced.size() == 1; }));
    EXPECT_EQ(two->heard.size(), 2u);

    // A client leaving is reported to the host; the host leaving ends its clients' links.
    one->net.shutdown();
    ASSERT_TRUE(loop_.run_until([&] { return host->events.size() == 4; }));
    EXPECT_EQ(host->events.back(), "down:1");
    EXPECT_EQ(host->net.connected_clients(), (std::vector<plat::client_id>{0, 2}));
    EXPECT_EQ(one->events, std::vector<std::string>{"up:1"}) << "a shutdown calls no callback";
    host->net.shutdown();
    ASSERT_TRUE(loop_.run_until([&] { return two->events.size() == 2; }));
    EXPECT_EQ(two->events.back(), "down:2");

    // The join code ended with its host.
    const auto late = one->services->join_allocation(code);
    ASSERT_TRUE(loop_.wait(late));
    EXPECT_TRUE(late.failed());
}

TEST_F(RelayMessaging, ConnectNoticesNameThePlayerEachKeyWasIssuedTo) {
    ASSERT_TRUE(server_.started());
    auto host = make_peer();
    auto first = make_peer();
    auto second = make_peer();
    const std::string code = host_relay(*host);
    // The second player reaches the relay first: its connection is client 1.
    join_relay(*second, code);
    join_relay(*first, code);
    ASSERT_TRUE(loop_.run_until([&] { return host->events.size() == 3; }));
    EXPECT_EQ(host->net.player_of(0), host->services->player_id());
    EXPECT_EQ(host->net.player_of(1), second->services->player_id());
    EXPECT_EQ(host->net.player_of(2), first->services->player_id());
    EXPECT_EQ(host->net.player_of(3), "");
    EXPECT_EQ(first->net.player_of(2), first->services->player_id());
    EXPECT_EQ(first->net.player_of(0), host->services->player_id());

    std::string leaving;
    host->net.on_client_disconnected = [&](plat::client_id id) { leaving = host->net.player_of(id); };
    second->net.shutdown();
    ASSERT_TRUE(loop_.run_until([&] { return !leaving.empty(); }));
    EXPECT_EQ(leaving, second->services->player_id()) << "still known inside the callback";
    EXPECT_EQ(host->net.player_of(1), "");
}

TEST_F(RelayMessaging, TheRelayRefusesClientsBeyondTheAllocation) {
    ASSERT_TRUE(server_.started());
    auto host = make_peer();
    const std::string code = host_relay(*host);
    std::vector<std::unique_ptr<peer>> clients;
    for (int i = 0; i < 2; ++i) {
        clients.push_back(make_peer());
        join_relay(*clients.back(), code);
    }
    auto extra = make_peer();
    const auto allocation = loop_.value_of(extra->services->join_allocation(code));
    ASSERT_TRUE(extra->net.set_relay_server_data(allocation, "dtls"));
    ASSERT_TRUE(extra->net.start_client());
    ASSERT_TRUE(loop_.run_until([&] { return !extra->events.empty(); }));
    EXPECT_EQ(extra->events, std::vector<std::string>{"down:0"});
    EXPECT_FALSE(extra->net.is_connected_client());
    EXPECT_FALSE(extra->net.set_relay_server_data(allocation, "tcp"));
}

TEST_F(RelayMessaging, AHostWhoseRelayDiesIsToldWithIdZero) {
    ASSERT_TRUE(server_.started());
    auto host = make_peer();
    host_relay(*host);
    loop_.run_for(0.2);
    ::kill(server_.pid(), SIGKILL);
    ASSERT_TRUE(loop_.run_until([&] { return host->events.size() == 2; }, 10.0));
    EXPECT_EQ(host->events.back(), "down:0");
}

TEST_F(RelayMessaging, PeersAreToldAtOnceWhenTheServicesStop) {
    ASSERT_TRUE(server_.started());
    auto host = make_peer();
    auto one = make_peer();
    join_relay(*one, host_relay(*host));
    ASSERT_TRUE(loop_.run_until([&] { return host->events.size() == 2; }));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(server_.stop(), 0);
    ASSERT_TRUE(loop_.run_until([&] { return host->events.size() == 3 && one->events.size() == 2; }, 10.0));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500)) << "told, not timed out";
    EXPECT_EQ(host->events.back(), "down:0");
    EXPECT_EQ(one->events.back(), "down:1");
}

// Silent connections that present no relay key, all from one address.
class silent_flood {
public:
    silent_flood(int relay_port, int connections) {
        ENetAddress from{};
        enet_address_set_host_ip(&from, "127.0.0.5");
        host_ = enet_host_create(&from, static_cast<size_t>(connections), 1, 0, 0);
        ENetAddress relay{};
        enet_address_set_host_ip(&relay, "127.0.0.1");
        relay.port = static_cast<enet_uint16>(relay_port);
        for (int i = 0; host_ && i < connections; ++i) enet_host_connect(host_, &relay, 1, 0);
    }
    ~silent_flood() {
        if (host_) enet_host_destroy(host_);
    }
    // Serves the connections; how many the relay sent away so far.
    int sent_away() {
        ENetEvent event;
        while (host_ && enet_host_service(host_, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
            gone_ += event.type == ENET_EVENT_TYPE_DISCONNECT;
        }
        return gone_;
    }

private:
    ENetHost* host_ = nullptr;
    int gone_ = 0;
};

class CrowdedRelay : public RelayMessaging {
protected:
    CrowdedRelay() : RelayMessaging({"--relay-peers", "16", "--relay-peers-per-address", "4", "--relay-hello-seconds", "2"}) {}
};

TEST_F(CrowdedRelay, SilentConnectionsOfOneAddressTakeOnlyItsShareAndGoAtTheHelloDeadline) {
    ASSERT_TRUE(server_.started());
    silent_flood flood(server_.port("relay"), 20);
    loop_.poll_with([&] { flood.sent_away(); });
    ASSERT_TRUE(loop_.run_until([&] { return flood.sent_away() == 16; }, 3.0)) << flood.sent_away();

    // The relay still has room for players from elsewhere.
    auto host = make_peer();
    auto one = make_peer();
    join_relay(*one, host_relay(*host));
    ASSERT_TRUE(loop_.run_until([&] { return host->events.size() == 2; }, 3.0));
    EXPECT_EQ(one->events, std::vector<std::string>{"up:1"});

    // The four that said nothing are sent away once the hello deadline passes.
    EXPECT_TRUE(loop_.run_until([&] { return flood.sent_away() == 20; }, 5.0)) << flood.sent_away();
}

}  // namespace
