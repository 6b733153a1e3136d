// A bounded load run of the local online services on the loopback: many simulated
// players signing in, matching and heartbeating against one ormgard-services process,
// the same players each holding an event poll while slow senders trickle requests that
// never end, and four relay peers exchanging messages through its relay. Reports call
// latency (of a health check and a sign-in under the held connections), lost and
// reordered messages and the server's resident memory before and after. The players
// come from ten loopback addresses, as players behind a few routers would.
// ORMGARD_BENCH_SMALL=1 shrinks both runs to a few players and seconds so ctest can run
// it; ORMGARD_NET_PLAYERS sets the number of simulated players and ORMGARD_NET_SECONDS
// the length of each round of theirs.
#include <benchmark/benchmark.h>

#include "platform/core/main_thread_queue.h"
#include "platform/services/enet_network_manager.h"
#include "platform/services/rest_services.h"
#include "bench/held_connections.h"
#include "servers/harness/services_process.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;
using steady = std::chrono::steady_clock;

bool small_run() { return std::getenv("ORMGARD_BENCH_SMALL") != nullptr; }

int player_count() {
    if (const char* n = std::getenv("ORMGARD_NET_PLAYERS")) return std::max(2, std::atoi(n));
    return small_run() ? 8 : 500;
}

double milliseconds_since(steady::time_point start) {
    return std::chrono::duration<double, std::milli>(steady::now() - start).count();
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    return values[at];
}

// One simulated player: its token, its lobby and whether it hosts it.
struct sim_player {
    std::string id;
    std::string token;
    std::string lobby;
    std::int64_t version = 0;
    bool host = false;
};

// A slice of the players on one keep-alive connection from one address; every lobby
// call is timed.
class player_driver {
public:
    player_driver(int port, int players, std::string from)
        : from_(std::move(from)), http_("127.0.0.1", port), players_(static_cast<std::size_t>(players)) {
        http_.set_interface(from_);
        http_.set_keep_alive(true);
        http_.set_tcp_nodelay(true);
        http_.set_read_timeout(10, 0);
    }

    // A player of an earlier run signs in again as itself, as a returning player does.
    void sign_in_and_match() {
        for (auto& p : players_) {
            const json earlier = p.id.empty() ? json::object() : json{{"playerId", p.id}, {"token", p.token}};
            const json who = call(p, "POST", "/v1/auth/anonymous", earlier);
            p = sim_player{who.value("playerId", ""), who.value("token", ""), {}, 0, false};
            match(p);
        }
    }

    // Hosts heartbeat every ten seconds, everyone reads its lobby's events every two.
    void keep_alive_until(steady::time_point end) {
        auto next_beat = steady::now();
        auto next_poll = steady::now();
        while (steady::now() < end) {
            if (steady::now() >= next_beat) {
                for (auto& p : players_) {
                    if (p.host) call(p, "POST", "/v1/lobbies/" + p.lobby + "/heartbeat", nullptr);
                }
                next_beat += std::chrono::seconds(10);
            }
            if (steady::now() >= next_poll) {
                for (auto& p : players_) {
                    const json events = call(p, "GET", "/v1/lobbies/" + p.lobby + "/events?since=" + std::to_string(p.version) + "&wait=0", nullptr);
                    p.version = std::max(p.version, events.value("version", p.version));
                }
                next_poll += std::chrono::seconds(2);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // Every player changes its lobby entry once every `every`, so the held polls of its
    // lobby are answered and go out again.
    void keep_changing_until(steady::time_point end, std::chrono::milliseconds every) {
        const auto gap = every / std::max<std::size_t>(1, players_.size());
        auto next = steady::now();
        for (std::size_t n = 0; steady::now() < end; ++n) {
            sim_player& p = players_[n % players_.size()];
            call(p, "PUT", "/v1/lobbies/" + p.lobby + "/players/" + p.id, {{"allocationId", "alloc-" + std::to_string(n)}});
            next += gap;
            std::this_thread::sleep_until(std::min(next, end));
        }
    }

    void leave() {
        for (auto& p : players_) call(p, "DELETE", "/v1/lobbies/" + p.lobby + "/players/" + p.id, nullptr);
    }

    const std::string& from() const { return from_; }
    const std::vector<sim_player>& players() const { return players_; }

    const std::vector<double>& latencies() const { return latencies_; }
    void forget_calls() {
        latencies_.clear();
        failures_ = 0;
    }
    int failures() const { return failures_; }
    int matched() const {
        return static_cast<int>(std::count_if(players_.begin(), players_.end(), [](const sim_player& p) { return !p.lobby.empty(); }));
    }

private:
    void match(sim_player& p) {
        const json filters = json::array({{{"field", "AvailableSlots"}, {"op", "GT"}, {"value", "0"}},
                                          {{"field", "N1"}, {"op", "EQ"}, {"value", "11"}}});
        const json joined = call(p, "POST", "/v1/lobbies/quickjoin", {{"filters", filters}, {"player", {{"id", p.id}}}}, 404);
        if (joined.contains("id")) {
            p.lobby = joined["id"];
            p.version = joined.value("version", 0);
            return;
        }
        const json made = call(p, "POST", "/v1/lobbies",
                               {{"name", "BENCH001"}, {"maxPlayers", 2}, {"player", {{"id", p.id}}},
                                {"data", {{"Version", {{"value", "11"}, {"visibility", "public"}, {"index", "N1"}}}}}});
        p.lobby = made.value("id", "");
        p.version = made.value("version", 0);
        p.host = true;
    }

    json call(const sim_player& p, const std::string& method, const std::string& path, const json& body, int expected_failure = 0) {
        const httplib::Headers auth{{"Authorization", "Bearer " + p.token}};
        const std::string text = body.is_null() ? "" : body.dump();
        const auto start = steady::now();
        httplib::Result res = method == "POST"   ? http_.Post(path.c_str(), auth, text, "application/json")
                              : method == "PUT"    ? http_.Put(path.c_str(), auth, text, "application/json")
                              : method == "DELETE" ? http_.Delete(path.c_str(), auth)
                                                   : http_.Get(path.c_str(), auth);
        latencies_.push_back(milliseconds_since(start));
        if (!res || (res->status >= 300 && res->status != expected_failure)) {
            ++failures_;
            return json::object();
        }
        const json reply = json::parse(res->body, nullptr, false);
        return reply.is_discarded() ? json::object() : reply;
    }

    std::string from_;
    httplib::Client http_;
    std::vector<sim_player> players_;
    std::vector<double> latencies_;
    int failures_ = 0;
};

struct lobby_run {
    std::vector<double> latencies;
    int failures = 0;
    int matched = 0;
};

using drivers = std::vector<std::unique_ptr<player_driver>>;

// Sixteen drivers at most, from the addresses 127.0.0.10 to 127.0.0.19.
drivers make_drivers(int port, int players) {
    const int threads = std::min(players, 16);
    drivers made;
    for (int t = 0; t < threads; ++t) {
        made.push_back(std::make_unique<player_driver>(port, players / threads + (t < players % threads ? 1 : 0),
                                                       "127.0.0." + std::to_string(10 + t % 10)));
    }
    return made;
}

void run_each(drivers& all, const std::function<void(player_driver&)>& work) {
    std::vector<std::thread> running;
    for (auto& d : all) running.emplace_back([&d, &work] { work(*d); });
    for (auto& t : running) t.join();
}

lobby_run run_players(drivers& drivers, double seconds) {
    for (auto& d : drivers) d->forget_calls();
    const auto end = steady::now() + std::chrono::duration_cast<steady::duration>(std::chrono::duration<double>(seconds));
    run_each(drivers, [end](player_driver& d) {
        d.sign_in_and_match();
        d.keep_alive_until(end);
    });
    lobby_run out;
    for (auto& d : drivers) out.matched += d->matched();
    for (auto& d : drivers) d->leave();
    for (auto& d : drivers) {
        out.latencies.insert(out.latencies.end(), d->latencies().begin(), d->latencies().end());
        out.failures += d->failures();
    }
    return out;
}

void LobbyLoad(benchmark::State& state) {
    const int players = player_count();
    const char* round = std::getenv("ORMGARD_NET_SECONDS");
    const double seconds = round ? std::max(1.0, std::atof(round)) : small_run() ? 2.0 : 30.0;
    for (auto _ : state) {
        // Deleted lobbies are forgotten a second after their last news, so what the
        // server holds after a run is what it keeps for good.
        srv::harness::services_process server(ORMGARD_SERVICES_EXE, {"--deleted-kept", "1"});
        if (!server.started()) {
            state.SkipWithError("ormgard-services did not start");
            return;
        }
        const auto settle = [] { std::this_thread::sleep_for(std::chrono::seconds(2)); };
        const long rss_start = server.resident_kb();
        drivers players_of_run = make_drivers(server.port("http"), players);
        const lobby_run first = run_players(players_of_run, seconds);
        settle();
        const long rss_after_first = server.resident_kb();
        const lobby_run second = run_players(players_of_run, seconds);
        settle();
        const long rss_after_second = server.resident_kb();
        // A third round shows whether what the second added was kept or only warm-up.
        const lobby_run third = run_players(players_of_run, seconds);
        settle();
        const long rss_after_third = server.resident_kb();

        std::vector<double> all = first.latencies;
        all.insert(all.end(), second.latencies.begin(), second.latencies.end());
        all.insert(all.end(), third.latencies.begin(), third.latencies.end());
        state.counters["players_held"] = first.matched;
        state.counters["calls"] = static_cast<double>(all.size());
        state.counters["failed_calls"] = first.failures + second.failures + third.failures;
        state.counters["p50_ms"] = percentile(all, 0.50);
        state.counters["p99_ms"] = percentile(all, 0.99);
        state.counters["max_ms"] = percentile(all, 1.0);
        state.counters["rss_start_kB"] = static_cast<double>(rss_start);
        state.counters["rss_after_run1_kB"] = static_cast<double>(rss_after_first);
        state.counters["rss_after_run2_kB"] = static_cast<double>(rss_after_second);
        state.counters["rss_after_run3_kB"] = static_cast<double>(rss_after_third);
    }
}
BENCHMARK(LobbyLoad)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Every player holds an event poll of its lobby (answered when a member changes its entry,
// each once every five seconds) while slow senders trickle requests that never end; a
// health check and a new player's sign-in, every 50 ms, must still be answered at once.
void HeldConnectionsLoad(benchmark::State& state) {
    const int players = player_count();
    const char* round = std::getenv("ORMGARD_NET_SECONDS");
    const double seconds = round ? std::max(1.0, std::atof(round)) : small_run() ? 1.5 : 30.0;
    const int slow_senders = small_run() ? 8 : 64;
    for (auto _ : state) {
        srv::harness::services_process server(ORMGARD_SERVICES_EXE, {});
        if (!server.started()) {
            state.SkipWithError("ormgard-services did not start");
            return;
        }
        const int port = server.port("http");
        const long rss_start = server.resident_kb();
        drivers players_of_run = make_drivers(port, players);
        run_each(players_of_run, [](player_driver& d) { d.sign_in_and_match(); });
        std::vector<bench_support::held_polls::member> members;
        for (const auto& d : players_of_run) {
            for (const auto& p : d->players()) members.push_back({d->from(), p.lobby, p.token});
        }
        bench_support::held_polls polls(port, members, 20);
        bench_support::trickling_connections slow(port, "127.0.0.2", slow_senders);
        polls.start();
        slow.start();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));

        const auto end = steady::now() + std::chrono::duration_cast<steady::duration>(std::chrono::duration<double>(seconds));
        std::thread churn([&] { run_each(players_of_run, [end](player_driver& d) { d.keep_changing_until(end, std::chrono::seconds(5)); }); });
        httplib::Client health("127.0.0.1", port);
        health.set_keep_alive(true);
        health.set_read_timeout(10, 0);
        std::vector<double> health_ms;
        std::vector<double> sign_in_ms;
        int failed = 0;
        for (int n = 0; steady::now() < end; ++n) {
            auto start = steady::now();
            const auto up = health.Get("/v1/health");
            health_ms.push_back(milliseconds_since(start));
            // A new player each time: an address may make a hundred at once.
            httplib::Client newcomer("127.0.0.1", port);
            newcomer.set_interface("127.0.1." + std::to_string(1 + n / 50));
            newcomer.set_read_timeout(10, 0);
            start = steady::now();
            const auto signed_in = newcomer.Post("/v1/auth/anonymous", "{}", "application/json");
            sign_in_ms.push_back(milliseconds_since(start));
            failed += !up || up->status != 200;
            failed += !signed_in || signed_in->status != 200;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        churn.join();
        polls.stop();
        slow.stop();
        state.counters["players_holding_polls"] = static_cast<double>(members.size());
        state.counters["slow_senders"] = slow_senders;
        state.counters["polls_answered"] = static_cast<double>(polls.answered());
        state.counters["polls_failed"] = static_cast<double>(polls.failed());
        state.counters["slow_senders_cut"] = static_cast<double>(slow.cut());
        state.counters["failed_calls"] = failed;
        state.counters["health_p50_ms"] = percentile(health_ms, 0.50);
        state.counters["health_p99_ms"] = percentile(health_ms, 0.99);
        state.counters["sign_in_p50_ms"] = percentile(sign_in_ms, 0.50);
        state.counters["sign_in_p99_ms"] = percentile(sign_in_ms, 0.99);
        state.counters["sign_in_max_ms"] = percentile(sign_in_ms, 1.0);
        state.counters["rss_start_kB"] = static_cast<double>(rss_start);
        state.counters["rss_after_kB"] = static_cast<double>(server.resident_kb());
    }
}
BENCHMARK(HeldConnectionsLoad)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A relay peer: its services, its network manager and what it received from whom.
struct relay_peer {
    std::unique_ptr<plat::rest_services> services;
    plat::enet_network_manager net;
    std::map<plat::client_id, int> next_expected;
    int received = 0;
    int reordered = 0;
    std::vector<double> latencies;
};

// Messages carry "sequence:sent-at-microseconds"; each sender's sequence must arrive whole and in order.
void count_arrival(relay_peer& peer, plat::client_id from, const std::string& payload, steady::time_point epoch) {
    const auto colon = payload.find(':');
    const int sequence = std::atoi(payload.c_str());
    const long long sent = std::atoll(payload.c_str() + colon + 1);
    const long long now = std::chrono::duration_cast<std::chrono::microseconds>(steady::now() - epoch).count();
    if (sequence != peer.next_expected[from]) ++peer.reordered;
    peer.next_expected[from] = sequence + 1;
    ++peer.received;
    peer.latencies.push_back(static_cast<double>(now - sent) / 1000.0);
}

template <class T>
bool wait_for(plat::main_thread_queue& queue, plat::http_client& http, std::vector<std::unique_ptr<relay_peer>>& peers,
              const plat::pending<T>& p) {
    for (int i = 0; i < 5000 && !p.done(); ++i) {
        http.poll();
        for (auto& peer : peers) peer->net.poll();
        queue.drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return p.succeeded();
}

void RelayLoad(benchmark::State& state) {
    const double seconds = small_run() ? 1.0 : 60.0;
    constexpr int peers_count = 4;
    constexpr int per_second = 100;
    for (auto _ : state) {
        srv::harness::services_process server(ORMGARD_SERVICES_EXE, {});
        if (!server.started()) {
            state.SkipWithError("ormgard-services did not start");
            return;
        }
        const long rss_start = server.resident_kb();
        plat::main_thread_queue queue;
        plat::http_client http(queue);
        std::vector<std::unique_ptr<relay_peer>> peers;
        const auto epoch = steady::now();
        for (int i = 0; i < peers_count; ++i) {
            auto p = std::make_unique<relay_peer>();
            plat::rest_services_settings to_server;
            to_server.base_url = server.http_url();
            p->services = std::make_unique<plat::rest_services>(queue, http, to_server);
            p->net.register_named_message("RpcServer_CustomMessage", [raw = p.get(), epoch](plat::client_id from, const std::string& text) {
                count_arrival(*raw, from, text, epoch);
            });
            peers.push_back(std::move(p));
            if (!wait_for(queue, http, peers, peers.back()->services->sign_in_anonymously())) {
                state.SkipWithError("sign-in failed");
                return;
            }
        }
        const auto allocation = peers[0]->services->create_allocation(peers_count - 1);
        if (!wait_for(queue, http, peers, allocation)) return state.SkipWithError("no allocation");
        peers[0]->net.set_relay_server_data(allocation.value(), "dtls");
        peers[0]->net.start_host();
        const auto code = peers[0]->services->get_join_code(allocation.value().allocation_id);
        if (!wait_for(queue, http, peers, code)) return state.SkipWithError("no join code");
        for (int i = 1; i < peers_count; ++i) {
            const auto joined = peers[i]->services->join_allocation(code.value());
            if (!wait_for(queue, http, peers, joined)) return state.SkipWithError("no join");
            peers[i]->net.set_relay_server_data(joined.value(), "dtls");
            peers[i]->net.start_client();
        }
        for (int i = 0; i < 5000 && peers[0]->net.connected_clients().size() < peers_count; ++i) {
            for (auto& peer : peers) peer->net.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }

        // Every peer sends 100 a second: clients to the host, the host to all.
        const int total = static_cast<int>(seconds * per_second);
        std::vector<int> sent(peers_count, 0);
        const auto start = steady::now();
        const auto drain_until = start + std::chrono::duration_cast<steady::duration>(std::chrono::duration<double>(seconds + 5.0));
        while (steady::now() < drain_until) {
            const double elapsed = std::chrono::duration<double>(steady::now() - start).count();
            const int due = std::min(total, static_cast<int>(elapsed * per_second));
            for (int i = 0; i < peers_count; ++i) {
                for (; sent[i] < due; ++sent[i]) {
                    const long long at = std::chrono::duration_cast<std::chrono::microseconds>(steady::now() - epoch).count();
                    const std::string text = std::to_string(sent[i]) + ":" + std::to_string(at);
                    if (i == 0) {
                        peers[0]->net.send_named_message_to_all("RpcServer_CustomMessage", text);
                    } else {
                        peers[i]->net.send_named_message("RpcServer_CustomMessage", 0, text);
                    }
                }
            }
            for (auto& peer : peers) peer->net.poll();
            bool all_in = peers[0]->received == total * peers_count;
            for (int i = 1; i < peers_count; ++i) all_in = all_in && peers[i]->received == total;
            if (all_in && due == total) break;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        const long expected = static_cast<long>(total) * peers_count + static_cast<long>(total) * (peers_count - 1);
        long received = 0;
        int reordered = 0;
        std::vector<double> latencies;
        for (auto& peer : peers) {
            received += peer->received;
            reordered += peer->reordered;
            latencies.insert(latencies.end(), peer->latencies.begin(), peer->latencies.end());
        }
        for (auto& peer : peers) peer->net.shutdown();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        state.counters["messages"] = static_cast<double>(received);
        state.counters["lost"] = static_cast<double>(expected - received);
        state.counters["reordered"] = reordered;
        state.counters["p50_ms"] = percentile(latencies, 0.50);
        state.counters["p99_ms"] = percentile(latencies, 0.99);
        state.counters["rss_start_kB"] = static_cast<double>(rss_start);
        state.counters["rss_after_kB"] = static_cast<double>(server.resident_kb());
    }
}
BENCHMARK(RelayLoad)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
