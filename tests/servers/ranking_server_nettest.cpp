/*
 * Starts the ranking server as a process of its own and talks to it over HTTPS, comparing status
 * and body with fixed texts. The fixture makes one certificate for the whole suite; start() then
 * brings up a server, with a fresh database unless a file is named, and a client that trusts that
 * certificate. Tests that use this server call start() first, then add_players() where they need
 * rows, then ask() or db() for single requests. Lists come as rows joined by underscores, with
 * fields joined by hyphens and one closing number, so a name holding either character is refused.
 */
#include "servers/harness/server_process.h"
#include "support/servers/test_certificate.h"

#include <httplib.h>
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* access_value = "test-access-1";  // a dummy of 13 characters

class RankingServer : public testing::Test {
protected:
    static void SetUpTestSuite() {
        tls_ = new test_support::test_certificate;
        ASSERT_TRUE(tls_->made());
    }
    static void TearDownTestSuite() {
        delete tls_;
        tls_ = nullptr;
    }

    // A fresh database unless one is named.
    void start(std::vector<std::string> switches = {}, std::string database = {}) {
        // Ids begin again at 1 in a fresh database, and add_players() derives each secret from
        // this count, so it has to start over too.
        players_ = 0;
        // The count is static, so a second start() in the same process gets another file (r1.db,
        // then r2.db), and afterwards databases_ still names the file in use.
        if (database.empty()) database = tls_->file("r" + std::to_string(++databases_) + ".db");
        std::vector<std::string> args = {"--cert", cert(), "--key", tls_->key(), "--db", database};
        args.insert(args.end(), switches.begin(), switches.end());
        // The new process is built before the assignment ends the former one, so two servers can
        // run side by side for a moment; their fresh database files differ.
        server_ = std::make_unique<srv::harness::server_process>(ORMGARD_RANKING_EXE, args,
                                                                 std::map<std::string, std::string>{{"ORMGARD_RANKING_ACCESS", access_value}});
        // An ASSERT here leaves only start(), not the test that called it.
        ASSERT_TRUE(server_->started()) << server_->first_line();
        client_ = std::make_unique<httplib::SSLClient>("127.0.0.1", server_->port("https"));
        client_->set_ca_cert_path(cert().c_str());
        client_->enable_server_certificate_verification(true);
        client_->set_read_timeout(10, 0);
    }

    static std::string cert() { return tls_->cert(); }

    // Status and body of one script request; the access value goes first unless given.
    std::pair<int, std::string> ask(const std::string& script, const std::string& query, bool with_access = true) {
        // Queries are put in as they stand, so callers write spaces and slashes percent-encoded,
        // as in Ab%20c.
        const std::string path = "/ormgard/" + script + ".php?" +
                                 (with_access ? std::string("secu=") + access_value + "&" : "") + query;
        const auto res = client_->Get(path.c_str());
        // Without a reply the status is 0, which no HTTP answer has, and the body tells the
        // transport error, so a failed comparison shows the cause.
        if (!res) return {0, httplib::to_string(res.error())};
        return {res->status, res->body};
    }
    std::string db(const std::string& query) { return ask("ormgarddb", query).second; }

    // Players get the ids 1, 2, ... of a fresh database, each with the secret key_of(id).
    void add_players(const std::vector<std::pair<int, int>>& wins_and_streaks) {
        // The requests go out one after another, so the n-th pair becomes player n and its secret
        // is key_of(n). A player made by a direct request in between would break that.
        for (const auto& [wins, streak] : wins_and_streaks) {
            db("tipo=verid&vic=" + std::to_string(wins) + "&seg=" + std::to_string(streak) + "&name=&key=" +
               key_of(++players_));
        }
    }
    // Adding 1000 keeps the length at 16 characters for the small ids used here: key_of(2) is
    // playersecret1002.
    static std::string key_of(int id) { return "playersecret" + std::to_string(1000 + id); }

    int players_ = 0;
    static int databases_;

    static test_support::test_certificate* tls_;
    std::unique_ptr<srv::harness::server_process> server_;
    std::unique_ptr<httplib::SSLClient> client_;
};

test_support::test_certificate* RankingServer::tls_ = nullptr;
int RankingServer::databases_ = 0;

TEST_F(RankingServer, AnswersEachRequestAsTheScriptsDo) {
    start();
    add_players({{5, 2}, {9, 1}, {5, 7}});
    struct reply_case {
        const char* what;
        const char* script;
        std::string query;
        int status;
        std::string body;
    };
    // The rows run in order against one server and build on each other: the first adds player 4, a
    // later one renames player 2 to Ab c, and the streak page and the hourly list then show that
    // name. In a ranking row stand place, id, wins, streak and name, so 1-2-9-1- is player 2 in
    // first place with 9 wins, a streak of 1 and no name.
    const reply_case cases[] = {
        {"a new player gets the next id", "ormgarddb", "tipo=verid&vic=0&seg=0&name=&key=" + key_of(4), 200, "4"},
        {"ties in wins go to the lower id", "ormgarddb", "tipo=posvic&id=3", 200, "3"},
        {"the streak ranking", "ormgarddb", "tipo=posseg&id=3", 200, "1"},
        {"an unknown player has no rank", "ormgarddb", "tipo=posvic&id=77", 200, "0"},
        {"the player count", "ormgarddb", "tipo=total", 200, "4"},
        {"a top page", "ormgarddb", "tipo=ranking&offset=0&modo=1&subtipo=victorias&vic=0&seg=0&id=0", 200,
         "1-2-9-1-_2-1-5-2-_3-3-5-7-_4-4-0-0-_0"},
        {"a four-letter name is kept", "ormgarddb", "tipo=cambnom&player=2&name=Ab%20c&key=" + key_of(2), 200, "1"},
        {"a three-letter name is refused", "ormgarddb", "tipo=cambnom&player=2&name=Abc&key=" + key_of(2), 400, "0"},
        {"a name with a separator is refused", "ormgarddb", "tipo=cambnom&player=2&name=Ab-cd&key=" + key_of(2), 400, "0"},
        {"a name with an underscore is refused", "ormgarddb", "tipo=verid&vic=1&seg=1&name=a_bcd", 400, "0"},
        {"a name of spaces alone is refused", "ormgarddb", "tipo=cambnom&player=2&name=%20%20%20%20&key=" + key_of(2), 400, "0"},
        {"a new player named by spaces alone", "ormgarddb", "tipo=verid&vic=1&seg=1&name=%20%20%20%20%20", 400, "0"},
        {"a negative count is refused", "ormgarddb", "tipo=update&vic=-3&seg=0&id=1&name=&key=" + key_of(1), 400, "0"},
        {"an update of an unknown player", "ormgarddb", "tipo=update&vic=3&seg=0&id=99&name=&key=" + key_of(99), 403, "0"},
        {"an unknown request", "ormgarddb", "tipo=drop", 400, "0"},
        {"the streak page after the rename", "ormgarddb", "tipo=ranking&offset=0&modo=1&subtipo=seguidas&vic=0&seg=0&id=0",
         200, "1-3-5-7-_2-1-5-2-_3-2-9-1-Ab c_4-4-0-0-_0"},
        {"a victory report", "ogvictorias", "tipo=creargame&player=2&name=&key=" + key_of(2), 200, "1"},
        {"a victory of an unknown player", "ogvictorias", "tipo=creargame&player=50&name=&key=" + key_of(50), 403, "0"},
        {"the hourly list with the own wins", "ogvictorias", "tipo=ranking&player=2", 200, "1-2-1-Ab c_1"},
        {"the hourly list of a player without wins", "ogvictorias", "tipo=ranking&player=1", 200, "1-2-1-Ab c_0"},
        {"the game record script is not served", "oggames", "tipo=x", 404, ""},
    };
    for (const auto& c : cases) {
        const auto [status, body] = ask(c.script, c.query);
        EXPECT_EQ(status, c.status) << c.what;
        if (c.status != 404) {
            EXPECT_EQ(body, c.body) << c.what;
        }
    }
}

TEST_F(RankingServer, WritesNeedThePlayersOwnSecretWhichOnlyItsHashRemembers) {
    start();
    add_players({{1, 1}, {2, 2}});
    db("tipo=verid&vic=0&seg=0&name=");  // player 3 chose no secret
    struct write_case {
        const char* what;
        const char* script;
        std::string query;
        int status;
    };
    const std::string two = "&key=" + key_of(2);
    // No secret and a wrong secret give 403, while a new secret that breaks the rules for its form
    // gives 400. One victory report of three is accepted, so the hourly list below shows one
    // victory for player 2.
    const write_case cases[] = {
        {"a rename without the secret", "ormgarddb", "tipo=cambnom&player=2&name=Abcd", 403},
        {"a rename with another player's secret", "ormgarddb", "tipo=cambnom&player=2&name=Abcd&key=" + key_of(1), 403},
        {"a rename with the secret cut short", "ormgarddb", "tipo=cambnom&player=2&name=Abcd" + two.substr(0, two.size() - 1), 403},
        {"a rename with the player's secret", "ormgarddb", "tipo=cambnom&player=2&name=Abcd" + two, 200},
        {"an update without the secret", "ormgarddb", "tipo=update&vic=9&seg=9&id=2&name=", 403},
        {"an update with the player's secret", "ormgarddb", "tipo=update&vic=9&seg=9&id=2&name=" + two, 200},
        {"a victory without the secret", "ogvictorias", "tipo=creargame&player=2&name=", 403},
        {"a victory with another player's secret", "ogvictorias", "tipo=creargame&player=2&name=&key=" + key_of(1), 403},
        {"a victory with the player's secret", "ogvictorias", "tipo=creargame&player=2&name=" + two, 200},
        {"a player without a secret writes nothing", "ormgarddb", "tipo=update&vic=9&seg=9&id=3&name=", 403},
        {"a secret too short to choose", "ormgarddb", "tipo=verid&vic=0&seg=0&name=&key=short", 400},
        {"a secret with other characters", "ormgarddb", "tipo=verid&vic=0&seg=0&name=&key=playersecret%2F1234", 400},
    };
    for (const auto& c : cases) {
        const auto [status, body] = ask(c.script, c.query);
        EXPECT_EQ(status, c.status) << c.what;
        if (status != 200) {
            EXPECT_EQ(body, "0") << c.what;
        }
    }
    EXPECT_EQ(db("tipo=posvic&id=2"), "1") << "the update with the secret counted";
    EXPECT_EQ(ask("ogvictorias", "tipo=ranking&player=2").second, "1-2-1-Abcd_1");

    // The server is stopped first, so that the file is read when it no longer writes to it.
    server_->stop();
    std::ifstream file(tls_->file("r" + std::to_string(databases_) + ".db"), std::ios::binary);
    const std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that could not be read would give an empty text, in which the secret is not found
    // either.
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.find(key_of(2)), std::string::npos) << "the secret itself is never stored";
}

TEST_F(RankingServer, ADatabaseFromBeforeSecretsKeepsItsPlayers) {
    const std::string file = tls_->file("before-secrets.db");
    sqlite3* old = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &old), SQLITE_OK);
    // The table is made by hand with name, wins and streak but no place for a secret; the server
    // then has to open it as its own database.
    ASSERT_EQ(sqlite3_exec(old,
                           "CREATE TABLE players (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,"
                           " wins INTEGER NOT NULL, streak INTEGER NOT NULL);"
                           "INSERT INTO players (name, wins, streak) VALUES ('Olde', 7, 3);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(old);
    start({}, file);
    ASSERT_TRUE(server_->started());
    EXPECT_EQ(db("tipo=total"), "1");
    EXPECT_EQ(db("tipo=ranking&offset=0&modo=1&subtipo=victorias&vic=0&seg=0&id=0"), "1-1-7-3-Olde_0");
    // Olde has no secret, so an update without one is refused, as for a player who chose none,
    // though the row is still ranked.
    EXPECT_EQ(ask("ormgarddb", "tipo=update&vic=99&seg=9&id=1&name=").first, 403);
    EXPECT_EQ(db("tipo=verid&vic=0&seg=0&name=&key=" + key_of(2)), "2");
    EXPECT_EQ(ask("ormgarddb", "tipo=update&vic=1&seg=1&id=2&name=&key=" + key_of(2)).first, 200);
}

TEST_F(RankingServer, VictoryReportsOfOnePlayerAreLimitedPerHour) {
    start({"--wins-per-hour", "2"});
    add_players({{0, 0}, {0, 0}});
    std::vector<int> statuses;
    // The third report is refused with 429 and not counted: the list below gives player 1 two
    // victories.
    for (int i = 0; i < 3; ++i) statuses.push_back(ask("ogvictorias", "tipo=creargame&player=1&name=&key=" + key_of(1)).first);
    EXPECT_EQ(statuses, (std::vector<int>{200, 200, 429}));
    EXPECT_EQ(ask("ogvictorias", "tipo=creargame&player=2&name=&key=" + key_of(2)).first, 200) << "each player has its own";
    EXPECT_EQ(ask("ogvictorias", "tipo=ranking&player=1").second, "1-1-2-_2-2-1-_2");
}

TEST_F(RankingServer, OneAddressMakesOnlySoManyPlayersVictoriesAndRequests) {
    start({"--sign-ups-burst", "2", "--sign-ups-every", "3600", "--victories-burst", "1", "--victories-every", "3600",
           "--address-requests-burst", "8", "--address-requests-every", "3600"});
    // The third sign-up exceeds its burst of 2 and the second victory its burst of 1. Refused
    // requests use up the address's allowance as well: 3 sign-ups, 2 victories and 3 totals make
    // 8, so the ninth request gets 429. At one every 3600 seconds nothing comes back during the
    // test.
    std::vector<int> statuses;
    for (int i = 1; i <= 3; ++i) statuses.push_back(ask("ormgarddb", "tipo=verid&vic=0&seg=0&name=&key=" + key_of(i)).first);
    for (int id = 1; id <= 2; ++id) {
        statuses.push_back(ask("ogvictorias", "tipo=creargame&player=" + std::to_string(id) + "&name=&key=" + key_of(id)).first);
    }
    for (int i = 0; i < 4; ++i) statuses.push_back(ask("ormgarddb", "tipo=total").first);
    EXPECT_EQ(statuses, (std::vector<int>{200, 200, 429, 200, 429, 200, 200, 200, 429}));
}

TEST_F(RankingServer, AWrongOrMissingAccessValueGets403) {
    start();
    EXPECT_EQ(ask("ormgarddb", "tipo=total", false).first, 403);
    EXPECT_EQ(ask("ormgarddb", "secu=test-access-2&tipo=total", false).first, 403);
    EXPECT_EQ(ask("ormgarddb", "secu=test-access-1x&tipo=total", false).first, 403);
    EXPECT_EQ(ask("ormgarddb", "tipo=total").first, 200);
}

TEST_F(RankingServer, TheAroundMePageStartsAtThePlayersTen) {
    start();
    std::vector<std::pair<int, int>> players;
    for (int i = 0; i < 14; ++i) players.push_back({100 - i, 0});
    add_players(players);
    // Player 12 stands twelfth, so the page of ten begins at place 11 and runs to the last player,
    // 14; the closing 10 is the number of places before the page.
    const std::string page = db("tipo=ranking&offset=0&modo=0&subtipo=victorias&vic=0&seg=0&id=12");
    EXPECT_EQ(page, "11-11-90-0-_12-12-89-0-_13-13-88-0-_14-14-87-0-_10");
    // A player the server does not know stands after everyone with more wins.
    EXPECT_EQ(db("tipo=ranking&offset=0&modo=0&subtipo=victorias&vic=95&seg=0&id=0").substr(0, 9), "1-1-100-0");
}

TEST_F(RankingServer, TheHourlyListHoldsFifteenRowsAtMost) {
    start();
    std::vector<std::pair<int, int>> players(16, {1, 1});
    add_players(players);
    for (int id = 1; id <= 16; ++id) {
        // Players 1 to 15 report two victories and player 16 one, so player 16 is the one left off
        // the list of fifteen.
        for (int w = 0; w < (id == 16 ? 1 : 2); ++w)
            ask("ogvictorias", "tipo=creargame&player=" + std::to_string(id) + "&name=&key=" + key_of(id));
    }
    const std::string list = ask("ogvictorias", "tipo=ranking&player=16").second;
    // Names are empty here, so underscores count rows. The closing number still gives player 16's
    // own victory although its row is missing.
    EXPECT_EQ(std::count(list.begin(), list.end(), '_'), 15) << list;
    EXPECT_EQ(list.substr(list.rfind('_')), "_1");
}

TEST_F(RankingServer, FaultSwitchesBreakTheRepliesOnPurpose) {
    struct fault_case {
        std::vector<std::string> switches;
        int status;
        std::string page;
    };
    const fault_case cases[] = {
        {{"--fail-status", "500"}, 500, "error"},
        {{"--zero-replies"}, 200, "0"},
        {{"--short-rows"}, 200, "1-1_0"},
    };
    for (const auto& c : cases) {
        start(c.switches);
        ask("ormgarddb", "tipo=verid&vic=3&seg=1&name=");
        const auto [status, body] = ask("ormgarddb", "tipo=ranking&offset=0&modo=1&subtipo=victorias&vic=0&seg=0&id=0");
        EXPECT_EQ(status, c.status) << c.switches[0];
        EXPECT_EQ(body, c.page) << c.switches[0];
        // Even a broken server keeps its access check.
        EXPECT_EQ(ask("ormgarddb", "tipo=total", false).first, 403) << c.switches[0];
    }
    start({"--delay-ms", "300"});
    const auto begin = std::chrono::steady_clock::now();
    ask("ormgarddb", "tipo=total");
    EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(300));
}

TEST_F(RankingServer, RefusesToStartWithoutAnAccessValue) {
    // This process is not given the environment entry that start() passes, so it has to end by
    // itself; stop() then gives 2.
    srv::harness::server_process bare(ORMGARD_RANKING_EXE, {"--cert", cert(), "--key", tls_->key(), "--db", tls_->file("none.db")});
    EXPECT_FALSE(bare.started());
    EXPECT_EQ(bare.stop(), 2);
}

}  // namespace
