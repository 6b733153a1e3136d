/*
 * Sends numbered datagrams through a UDP proxy on the loopback and compares what arrives, and
 * when, with what the functions fate_of and blacked_out give for the same plan. The other tests
 * check that answers reach the client they belong to until the run ends, and that a relay reached
 * through the proxy still carries a game's messages. Each test builds the proxy first, which gives
 * it its port, and then starts it with the address and port of its target and the length of the
 * run in seconds. The times are real, so the bounds leave room for a late thread.
 */
#include "platform/services/enet_network_manager.h"
#include "support/platform/net_loop.h"
#include "support/platform/signed_in_services.h"
#include "servers/netimpair/impairment_proxy.h"
#include "servers/harness/services_process.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using clock_type = std::chrono::steady_clock;

// A UDP socket on the loopback, closed with its owner.
class udp_socket {
public:
    udp_socket() : fd_(::socket(AF_INET, SOCK_DGRAM, 0)) {
        // Port 0 lets the system pick a free port, and getsockname reads back which one it was, so
        // the sockets of one run do not collide.
        sockaddr_in a = loopback(0);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t length = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &length);
        port_ = ntohs(a.sin_port);
    }
    ~udp_socket() { ::close(fd_); }
    udp_socket(const udp_socket&) = delete;
    udp_socket& operator=(const udp_socket&) = delete;

    static sockaddr_in loopback(int port) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return a;
    }
    int port() const { return port_; }
    void send_to(int port, const std::string& text) const {
        const sockaddr_in a = loopback(port);
        ::sendto(fd_, text.data(), text.size(), 0, reinterpret_cast<const sockaddr*>(&a), sizeof a);
    }
    // The next datagram within `wait_ms`, with the port it came from.
    std::optional<std::pair<std::string, int>> receive(int wait_ms) const {
        pollfd p{fd_, POLLIN, 0};
        // poll gives 0 when the time is up and a negative number on an error; both end as no
        // datagram. An empty datagram still counts as one and gives an empty string.
        if (::poll(&p, 1, wait_ms) <= 0) return std::nullopt;
        char buffer[2048];
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t got = ::recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (got < 0) return std::nullopt;
        return std::pair{std::string(buffer, static_cast<std::size_t>(got)), static_cast<int>(ntohs(from.sin_port))};
    }

private:
    int fd_;
    int port_ = 0;
};

double ms_between(clock_type::time_point a, clock_type::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct proxy_case {
    const char* what;
    srv::impairment plan;
    int datagrams;
    int spacing_ms;
    int first_ms;
};

TEST(ImpairmentProxy, DelaysDropsAndBlacksOutAsSeeded) {
    const auto plan = [](double delay, double jitter, double loss, std::vector<srv::blackout_window> dark,
                         std::uint64_t seed) { return srv::impairment{delay, jitter, loss, std::move(dark), seed}; };
    // Datagram n leaves first_ms + n * spacing_ms after the start. For the black-out from 0.4 s to
    // 0.8 s that is 100, 300, 500, 700 and 900 ms: the third and fourth fall into the dark, 100 ms
    // from its edges.
    const proxy_case cases[] = {
        {"a steady delay", plan(80, 0, 0, {}, 1), 5, 50, 0},
        {"a seeded jitter", plan(10, 100, 0, {}, 3), 8, 30, 0},
        {"a seeded loss", plan(0, 0, 0.4, {}, 11), 30, 10, 0},
        {"a black-out", plan(0, 0, 0, {{0.4, 0.4}}, 1), 5, 200, 100},
    };
    for (const auto& c : cases) {
        udp_socket client;
        udp_socket target;
        srv::impairment_proxy proxy(c.plan);
        ASSERT_TRUE(proxy.listening());
        const auto start = clock_type::now();
        ASSERT_TRUE(proxy.start("127.0.0.1", target.port(), 10.0)) << c.what;
        // Keyed by the datagram's number, because jitter of up to 100 ms at 30 ms spacing lets a
        // later one overtake. Only the receiving thread touches the map until the join.
        std::map<int, clock_type::time_point> arrived;
        const auto last_due = start + std::chrono::milliseconds(c.first_ms + c.datagrams * c.spacing_ms +
                                                                static_cast<int>(c.plan.delay_ms + c.plan.jitter_ms) + 300);
        // Receiving runs beside the sending, as the arrival time is taken when a datagram is read;
        // reading after the last send would add the sending time to the waits.
        std::thread receiving([&] {
            while (clock_type::now() < last_due) {
                if (const auto got = target.receive(20)) arrived[std::stoi(got->first)] = clock_type::now();
            }
        });
        std::vector<clock_type::time_point> sent;
        for (int n = 0; n < c.datagrams; ++n) {
            std::this_thread::sleep_until(start + std::chrono::milliseconds(c.first_ms + n * c.spacing_ms));
            sent.push_back(clock_type::now());
            client.send_to(proxy.port(), std::to_string(n));
        }
        receiving.join();

        // Datagrams sent in a black-out draw no fate: the n-th fate goes to the n-th one let in.
        std::uint64_t drawn = 0;
        for (int n = 0; n < c.datagrams; ++n) {
            const double at = ms_between(start, sent[n]) / 1000.0;
            const bool dark = srv::blacked_out(c.plan, at);
            // A late sender may have hit a black-out's edge: nothing can be said of that one
            // (the plans with black-outs draw the same fate for every datagram).
            if (dark != srv::blacked_out(c.plan, at + 0.04) || dark != srv::blacked_out(c.plan, at - 0.04)) continue;
            if (dark) {
                EXPECT_FALSE(arrived.contains(n)) << c.what << ": datagram " << n << " passed a black-out";
                continue;
            }
            // In the black-out case datagrams 0 and 1 take fates 0 and 1, and datagram 4 takes
            // fate 2.
            const auto fate = srv::fate_of(c.plan, srv::flow::to_target, drawn++);
            // This must be an ASSERT: arrived[n] below would insert a default time for a missing
            // number.
            ASSERT_EQ(arrived.contains(n), !fate.lost) << c.what << ": datagram " << n;
            if (fate.lost) continue;
            const double waited = ms_between(sent[n], arrived[n]);
            EXPECT_GE(waited, fate.delay_ms - 1.0) << c.what << ": datagram " << n;
            EXPECT_LT(waited, fate.delay_ms + 100.0) << c.what << ": datagram " << n;
        }
        // No answers are sent here, so the counters hold one direction: three forwarded and two
        // blacked out make the five of the last case.
        const auto counts = proxy.tally();
        EXPECT_EQ(counts.forwarded + counts.lost + counts.blacked_out, static_cast<std::uint64_t>(c.datagrams)) << c.what;
    }
}

TEST(ImpairmentProxy, AnswersFindTheirWayBackToEachClientAndTheRunEndsByItself) {
    udp_socket one;
    udp_socket two;
    udp_socket target;
    srv::impairment_proxy proxy(srv::impairment{50, 0, 0, {}, 1});
    const auto start = clock_type::now();
    ASSERT_TRUE(proxy.start("127.0.0.1", target.port(), 0.6));
    one.send_to(proxy.port(), "one");
    two.send_to(proxy.port(), "two");
    // The target answers the port each datagram came from. The text carries the client's name, so
    // either order of arrival will do.
    for (int i = 0; i < 2; ++i) {
        const auto got = target.receive(1000);
        ASSERT_TRUE(got);
        EXPECT_NE(got->second, proxy.port()) << "each client has a socket of its own towards the target";
        target.send_to(got->second, "re:" + got->first);
    }
    const auto back_one = one.receive(1000);
    const auto back_two = two.receive(1000);
    ASSERT_TRUE(back_one && back_two);
    EXPECT_EQ(back_one->first, "re:one");
    EXPECT_EQ(back_two->first, "re:two");
    EXPECT_EQ(back_one->second, proxy.port()) << "answers come from where the client sent to";
    EXPECT_GE(ms_between(start, clock_type::now()), 100.0) << "50 ms each way";

    std::this_thread::sleep_until(start + std::chrono::milliseconds(800));
    EXPECT_FALSE(proxy.running());
    one.send_to(proxy.port(), "late");
    // The 200 ms of waiting exceed the 50 ms delay, so a datagram that was still let through would
    // show up here.
    EXPECT_FALSE(target.receive(200)) << "nothing passes once the run is over";
}

TEST(ImpairmentProxy, ARelayAdvertisedThroughTheProxyCarriesTheGamesMessages) {
    // The order is forced by the ports: the server must be told the proxy's port when it is
    // launched, and the proxy can only start once the server's relay port is known.
    srv::impairment_proxy proxy(srv::impairment{30, 10, 0, {}, 5});
    ASSERT_TRUE(proxy.listening());
    srv::harness::services_process server(ORMGARD_SERVICES_EXE,
                                        {"--advertise-relay", "127.0.0.1:" + std::to_string(proxy.port())});
    ASSERT_TRUE(server.started()) << server.first_line();
    ASSERT_TRUE(proxy.start("127.0.0.1", server.port("relay"), 20.0));

    test_support::net_loop loop;
    plat::http_client http(loop.queue());
    loop.poll_with([&] { http.poll(); });
    auto host_services = test_support::signed_in_services(loop, http, server.port("http"));
    auto guest_services = test_support::signed_in_services(loop, http, server.port("http"));
    plat::enet_network_manager host;
    plat::enet_network_manager guest;
    loop.poll_with([&] {
        host.poll();
        guest.poll();
    });
    const auto allocation = loop.value_of(host_services->create_allocation(2));
    // The allocation names the proxy's port, so the host connects there and not to the relay's own
    // port.
    EXPECT_EQ(allocation.relay_port, proxy.port());
    ASSERT_TRUE(host.set_relay_server_data(allocation, "dtls") && host.start_host());
    // The host is on the relay once the relay has welcomed it by its player.
    ASSERT_TRUE(loop.run_until([&] { return host.player_of(0) == host_services->player_id(); }));
    const std::string code = loop.value_of(host_services->get_join_code(allocation.allocation_id));
    const auto joined = loop.value_of(guest_services->join_allocation(code));
    EXPECT_EQ(joined.relay_port, proxy.port());
    ASSERT_TRUE(guest.set_relay_server_data(joined, "dtls") && guest.start_client());
    ASSERT_TRUE(loop.run_until([&] { return guest.is_connected_client(); }));

    std::vector<std::string> heard;
    host.register_named_message("m", [&](plat::client_id from, const std::string& text) {
        heard.push_back(std::to_string(from) + ":" + text);
    });
    guest.send_named_message("m", 0, "through");
    ASSERT_TRUE(loop.run_until([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector<std::string>{"1:through"});
    // The message alone could also arrive past the proxy; the counter shows that datagrams took
    // the way through it.
    EXPECT_GT(proxy.tally().forwarded, 0u);
}

}  // namespace
