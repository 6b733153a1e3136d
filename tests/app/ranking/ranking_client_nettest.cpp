// The ranking client against the reference server on the loopback, from the game's own
// settings; each case ends with a look at the stored preferences as the next start reads
// them.

#include "app/launch_options.h"
#include "app/online_clients.h"
#include "app/ranking/battle_ranking.h"
#include "app/ranking/player_secret.h"
#include "app/ranking/ranking_menu.h"
#include "platform/device/reachability.h"
#include "platform/prefs/prefs_store.h"
#include "profile/preference_keys.h"
#include "ranking_views.h"
#include "servers/harness/server_process.h"
#include "support/servers/test_certificate.h"
#include "support/platform/log_capture.h"
#include "support/platform/temp_directory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::tipos_of;

constexpr const char* access_value = "test-access-1";  // a dummy of 13 characters

// Sets only the day of the year, the hour and the minute; the other fields stay zero. Two times
// are thus comparable by these alone: at(101, 9) is 23 hours after at(100, 10).
std::tm at(int yday, int hour, int minute = 0) {
    std::tm t{};
    t.tm_yday = yday;
    t.tm_hour = hour;
    t.tm_min = minute;
    return t;
}

// Reads the bytes as they are, without line-end conversion. A file that does not open gives an
// empty string.
std::string file_text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test plays one profile against a server process of its own. start_server comes first, since
// open_game takes the address from it. open_game may be called repeatedly: the profile folder
// stays while the clients, preferences and menu are rebuilt, which is how a test restarts the
// game. Requests move only while the runner's frames run, so a test presses a button, calls settle
// and then looks at the view, the recorded URLs and the stored preferences.
class RankingAgainstServer : public testing::Test {
protected:
    // The certificate and its folder are shared by the whole suite. SetUp checks that it was made,
    // so each test stops early if it was not.
    static void SetUpTestSuite() {
        tls_ = new test_support::test_certificate;
        std::ofstream(tls_->file("access")) << access_value << "\n";
    }
    static void TearDownTestSuite() {
        delete tls_;
        tls_ = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(tls_->made());
        plat::set_log_level(plat::log_level::debug);
        // Registered once per test, and it reads the pointers anew at each call. Both are empty at
        // times, before a server or game is started and between two of them, hence the checks.
        runner_.engine().on_input([this] {
            if (others_http_) others_http_->poll();
            if (clients_) clients_->poll();
        });
    }

    // Nothing the game logged names the server's address, its access value or the
    // player's secret, whatever the case went through.
    void TearDown() override {
        // Closing the game first lets running tasks end, so that what they log is searched too.
        close_game();
        const auto secret = load_player_secret(ranking_secret_file(profile_.path()));
        for (const std::string& line : log_.all()) {
            EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << line;
            EXPECT_EQ(line.find(access_value), std::string::npos) << line;
            // The name of the access parameter is enough to show that a request's query reached
            // the log.
            EXPECT_EQ(line.find("secu"), std::string::npos) << line;
            if (secret) {
                EXPECT_EQ(line.find(*secret), std::string::npos) << line;
            }
        }
        plat::set_log_level(plat::log_level::info);
    }

    // A fresh server; the clients of the one before go first, so no connection they keep
    // open holds up its stop.
    void start_server(std::vector<std::string> switches = {}) {
        close_game();
        others_http_.reset();
        server_.reset();
        // Other players' requests use a client of their own, so they never show up in urls_. It
        // needs the test certificate as its authority to accept the server.
        plat::web_settings trusting;
        trusting.ca_file = tls_->cert();
        others_http_ = std::make_unique<plat::http_client>(runner_.engine().main_thread(), trusting);
        // The certificate's folder outlives a single test, so the counter gives each server a new
        // database: r1.db, then r2.db. Without it a server would start with the players of an
        // earlier one.
        std::vector<std::string> args = {"--cert", tls_->cert(), "--key", tls_->key(), "--db",
                                         tls_->file("r" + std::to_string(++databases_) + ".db"), "--access-file",
                                         tls_->file("access")};
        args.insert(args.end(), switches.begin(), switches.end());
        server_ = std::make_unique<srv::harness::server_process>(ORMGARD_RANKING_EXE, args);
        ASSERT_TRUE(server_->started()) << server_->first_line();
        // The port is known only once the process has reported its start.
        base_url_ = "https://127.0.0.1:" + std::to_string(server_->port("https"));
    }

    // A request of another player, straight to the server.
    std::string seed(const std::string& script, const std::string& query) {
        // The query is appended as it is, so the caller passes it ready for a URL. Without an
        // answer in time the result is the text "no reply", which then shows up in the caller's
        // comparison.
        plat::http_request request;
        request.url = base_url_ + "/ormgard/" + script + ".php?secu=" + access_value + "&" + query;
        const plat::pending<plat::http_reply> reply = others_http_->send(std::move(request));
        if (!test_support::run_frames_until(runner_, [&] { return reply.done(); })) return "no reply";
        return reply.value().body;
    }
    // Each pair signs up one player with no name and a key numbered by others_. A new server
    // numbers players from 1 in order of sign-up, so after two of them the game's own player gets
    // id 3.
    void seed_players(const std::vector<std::pair<int, int>>& wins_and_streaks) {
        for (const auto& [wins, streak] : wins_and_streaks) {
            seed("ormgarddb", "tipo=verid&vic=" + std::to_string(wins) + "&seg=" + std::to_string(streak) +
                                  "&name=&key=otherplayersecret" + std::to_string(++others_));
        }
    }

    // The game as a player starts it: its options, its settings, its clients, the
    // profile's stored preferences read afresh, and the menu's and battle's ranking.
    void open_game(double timeout_seconds = 5.0) {
        close_game();
        online_options options;
        options.ranking_url = base_url_;
        options.ranking_ca = tls_->cert();
        options.ranking_access_file = tls_->file("access");
        auto made = online_settings_of(options, profile_.path());
        ASSERT_TRUE(std::holds_alternative<online_settings>(made));
        online_settings settings = std::get<online_settings>(std::move(made));
        // Changed before the clients are made from the settings; the services' settings are left
        // as they are.
        settings.ranking_web.timeout_seconds = timeout_seconds;
        clients_ = std::make_unique<online_clients>(runner_.engine().main_thread(), settings);
        prefs_ = std::make_unique<plat::prefs_store>(prefs_file());
        urls_.clear();
        // The URL is noted before it is sent, so urls_ holds the requests in order even when the
        // server never answers. The clock is read through now_ at each call, which lets a test
        // move time without reopening the game.
        client_ = std::make_unique<ranking_client>(
            [this](std::string url) {
                urls_.push_back(url);
                return clients_->ranking().get(std::move(url));
            },
            *prefs_, ranking_client_settings{settings.ranking_url, settings.ranking_access, settings.ranking_secret_file},
            [this] { return now_; }, board_);
        view_ = std::make_unique<test_support::recording_menu_view>();
        const task_starter start = [this](plat::task<> t) { runner_.engine().start_task(std::move(t)); };
        menu_ = std::make_unique<ranking_menu>(*client_, *view_, internet_, start);
        battle_ = std::make_unique<battle_ranking>(*client_, battle_list_, start);
    }
    void close_game() {
        // The assertion returns from here if a task is still running, so the objects below are not
        // destroyed under it. They go in the reverse order of their making, because the menu and
        // the battle work through the client, and the client through the web clients and
        // preferences.
        ASSERT_TRUE(settle()) << "a ranking task is still running";
        battle_.reset();
        menu_.reset();
        client_.reset();
        clients_.reset();
    }
    // Every started task has ended.
    bool settle(double seconds = 10.0) {
        // Counts every routine of the engine, not just those of the menu, and gives false when the
        // time runs out first.
        return test_support::run_frames_until(runner_, [this] { return runner_.engine().routine_count() == 0; },
                                              seconds);
    }
    void start_menu() {
        runner_.engine().start_task(menu_->start_up());
        ASSERT_TRUE(settle());
    }
    // What the game changed in the profile, before it starts: written and saved.
    template <class Key, class Value>
    void store(const Key& key, const Value& value) {
        // Writes to the open game's preferences, so open_game must have run. The save makes the
        // value visible to stored(), which reads the file, and to the next open_game.
        pref::write(*prefs_, key, value);
        ASSERT_TRUE(prefs_->save());
    }
    // The profile as the next start reads it.
    plat::prefs_store stored() const { return plat::prefs_store(prefs_file()); }
    fs::path prefs_file() const { return profile_.path() / "prefs"; }

    static test_support::test_certificate* tls_;
    static int databases_;

    // Declared first, so it exists before the other members and is destroyed after them.
    test_support::log_capture log_;
    test_support::temp_directory profile_;
    plat::headless_runner runner_;
    std::unique_ptr<srv::harness::server_process> server_;
    std::unique_ptr<plat::http_client> others_http_;
    std::string base_url_;
    // Not reset by start_server, so keys stay distinct when a test starts a second server.
    int others_ = 0;
    std::tm now_ = at(100, 10);
    plat::device::local_leaderboard board_;
    plat::device::reachability_switch internet_;
    std::unique_ptr<online_clients> clients_;
    std::unique_ptr<plat::prefs_store> prefs_;
    std::vector<std::string> urls_;
    std::unique_ptr<ranking_client> client_;
    std::unique_ptr<test_support::recording_menu_view> view_;
    std::unique_ptr<ranking_menu> menu_;
    test_support::recording_hourly_view battle_list_;
    std::unique_ptr<battle_ranking> battle_;
};

test_support::test_certificate* RankingAgainstServer::tls_ = nullptr;
int RankingAgainstServer::databases_ = 0;

TEST_F(RankingAgainstServer, AFirstStartGetsAnIdThenTheDailyUploadRunsOncePerDay) {
    start_server();
    // These two become ids 1 and 2, with 9 and 2 wins and streaks of 1 and 7.
    seed_players({{9, 1}, {2, 7}});
    open_game();
    // 5 wins in all, a current streak of 2 and a record of 3. It is the record that is sent as
    // seg.
    store(pref::fraccion, 5);
    store(pref::vic, 2);
    store(pref::vicrec, 3);
    start_menu();

    EXPECT_EQ(view_->layouts, 1);
    EXPECT_EQ(view_->player_label, "3");
    EXPECT_EQ(tipos_of(urls_), (std::vector<std::string>{"verid", "update", "posvic", "posseg", "total"}));
    const auto secret = load_player_secret(ranking_secret_file(profile_.path()));
    ASSERT_TRUE(secret);
    ASSERT_EQ(urls_.size(), 5u);
    EXPECT_EQ(urls_[0], base_url_ + "/ormgard/ormgarddb.php?secu=test-access-1&tipo=verid&vic=5&seg=3&name=&key=" + *secret);
    EXPECT_EQ(urls_[1], base_url_ + "/ormgard/ormgarddb.php?secu=test-access-1&tipo=update&vic=5&seg=3&id=3&name=&key=" +
                            *secret);
    EXPECT_EQ(urls_[2], base_url_ + "/ormgard/ormgarddb.php?secu=test-access-1&tipo=posvic&id=3");
    // 5 wins fall between 9 and 2, and a record of 3 between 7 and 1, so both ranks are 2 among 3
    // players.
    EXPECT_EQ(view_->title_line, "PLAYER: P3   5 WINS  RANK: 2/3   2 CONSECUTIVE WINS   RECORD 3  RANK: 2\nTXT");
    ASSERT_EQ(board_.reports().size(), 1u);
    EXPECT_EQ(board_.reports()[0].score, 5);
    {
        const plat::prefs_store kept = stored();
        EXPECT_EQ(pref::read(kept, pref::dbuser), "3");
        EXPECT_EQ(pref::read(kept, pref::dateupdate), hour_stamp(now_));
        EXPECT_EQ(pref::read(kept, pref::rankingt), 2);
        EXPECT_EQ(pref::read(kept, pref::rankingc), 2);
        EXPECT_EQ(pref::read(kept, pref::totalusuarios), 3);
    }
    EXPECT_EQ(file_text(prefs_file()).find(*secret), std::string::npos) << "the secret is never a preference";
    EXPECT_EQ(fs::status(ranking_secret_file(profile_.path())).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // 23 hours later: nothing is sent, the title line comes from the cache.
    now_ = at(101, 9);
    open_game();
    store(pref::fraccion, 10);
    start_menu();
    EXPECT_TRUE(urls_.empty());
    // The wins come from the profile, so they already show 10, while the ranks stay as the last
    // upload left them.
    EXPECT_EQ(view_->title_line, "PLAYER: P3   10 WINS  RANK: 2/3   2 CONSECUTIVE WINS   RECORD 3  RANK: 2\nTXT");
    EXPECT_EQ(seed("ormgarddb", "tipo=posvic&id=3"), "2") << "the server still has the old count";

    // A day later the upload runs again, without a new id.
    now_ = at(101, 10);
    // Exactly 24 hours after the first upload, which is enough. The server now learns of the 10
    // wins, which beat the 9 of player 1.
    open_game();
    start_menu();
    EXPECT_EQ(tipos_of(urls_), (std::vector<std::string>{"update", "posvic", "posseg", "total"}));
    EXPECT_EQ(view_->title_line, "PLAYER: P3   10 WINS  RANK: 1/3   2 CONSECUTIVE WINS   RECORD 3  RANK: 2\nTXT");
    EXPECT_EQ(pref::read(stored(), pref::rankingt), 1);
    EXPECT_EQ(pref::read(stored(), pref::dateupdate), hour_stamp(now_));
}

TEST_F(RankingAgainstServer, ANameNeedsFourToSixteenLettersDigitsOrSpacesAndAChange) {
    start_server();
    open_game();
    start_menu();
    ASSERT_EQ(pref::read(*prefs_, pref::dbuser), "1");
    struct name_case {
        std::string typed;
        std::string description;
        std::string input;  // what the input shows after a refusal
    };
    const std::string too_short = "The name must have a minimum of 4 letters.";
    const std::string characters = "The name may only hold letters, digits and spaces, 16 at most.";
    // The order matters, since each accepted name is the one later refusals put back. The second
    // Abcd is refused because nothing changed, with the text for short names. The 17 letters are
    // one over the limit, and Ab c passes because the space counts as the fourth character.
    const name_case cases[] = {
        {"Abc", too_short, ""},
        {"Abcd", "", ""},
        {"Abcd", too_short, "Abcd"},
        {"Ab-cd", characters, "Abcd"},
        {"Abcdefghijklmnopq", characters, "Abcd"},
        {"Ab c", "", ""},
    };
    for (const auto& c : cases) {
        // Emptied before each case, so that text in it can only come from this refusal.
        view_->name_input.clear();
        menu_->changename(c.typed);
        ASSERT_TRUE(settle());
        EXPECT_EQ(view_->name_description, c.description) << c.typed;
        EXPECT_EQ(view_->name_input, c.input) << c.typed;
    }
    const std::vector<std::string> sent = tipos_of(urls_);
    // Only the two accepted names reached the server; the refused ones sent no request.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "cambnom"), 2);
    EXPECT_EQ(pref::read(stored(), pref::nombreusuario), "Ab c") << "kept without waiting for another save";
    EXPECT_EQ(seed("ormgarddb", "tipo=ranking&offset=0&modo=1&subtipo=victorias&vic=0&seg=0&id=0"), "1-1-0-0-Ab c_0");
}

TEST_F(RankingAgainstServer, PagesAroundThePlayerAndFromTheTop) {
    start_server();
    std::vector<std::pair<int, int>> others;
    // Wins run from 100 down to 85, so each of these players has an id equal to their position:
    // position p has 101 - p wins. The game's player joins with none, as id 17 in position 17.
    for (int i = 0; i < 16; ++i) others.push_back({100 - i, 0});
    seed_players(others);
    open_game();
    start_menu();
    ASSERT_EQ(pref::read(*prefs_, pref::dbuser), "17");
    store(pref::nombreusuario, "Mine");  // the server has not seen it yet

    // The player below every row: the last row of the page around it is its own.
    menu_->verranking();
    ASSERT_TRUE(settle());
    EXPECT_EQ(view_->ranking_title, "TOTAL WINS RANKING");
    EXPECT_EQ(view_->page_names(), (std::vector<std::string>{"11", "12", "13", "14", "15", "16", "Mine"}));
    EXPECT_TRUE(view_->page.back().own);
    EXPECT_EQ(view_->page.back().posicion, "17");
    // Pages hold ten rows, so position 17 is on the one that starts after the first 10. It has
    // fewer than ten rows, which marks it as the last.
    EXPECT_EQ(menu_->offset, 10);
    EXPECT_TRUE(menu_->finalr) << "7 rows";
    EXPECT_TRUE(view_->page_buttons);
    urls_.clear();
    menu_->bnext();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(urls_.empty()) << "nothing after the last page";

    // More wins than the server knows: the cached page shows the player where they
    // belong, at the position of the first row below.
    store(pref::fraccion, 88);
    menu_->verrankingvictorias();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(urls_.empty()) << "this hour's page again";
    EXPECT_EQ(view_->page_names(), (std::vector<std::string>{"11", "12", "13", "Mine", "15", "16", "17"}));
    EXPECT_EQ(view_->page[3].posicion, "14");
    EXPECT_EQ(view_->page[3].victorias, "88");
    EXPECT_TRUE(view_->page[6].own) << "the player's row as received is highlighted too";

    // The top and the page buttons: a cached page serves only the offset it starts at.
    struct top_case {
        void (ranking_menu::*press)();
        bool requested;
        std::size_t rows;
        std::string first;
        bool finalr;
    };
    // The steps build on each other. The next page overwrites the cached top page, so the third
    // press must ask the server again, and the fourth finds the page that the third one stored.
    const top_case tops[] = {
        {&ranking_menu::vertop, true, 10, "1", false},
        {&ranking_menu::bnext, true, 7, "11", true},
        {&ranking_menu::vertop, true, 10, "1", false},
        {&ranking_menu::vertop, false, 10, "1", false},
    };
    for (const auto& t : tops) {
        urls_.clear();
        (menu_.get()->*t.press)();
        ASSERT_TRUE(settle());
        EXPECT_EQ(urls_.size(), t.requested ? 1u : 0u) << t.first;
        ASSERT_EQ(view_->page.size(), t.rows);
        EXPECT_EQ(view_->page[0].idjugador, t.first);
        EXPECT_EQ(menu_->finalr, t.finalr);
    }
    menu_->verrankingseguidas();
    ASSERT_TRUE(settle());
    EXPECT_EQ(view_->ranking_title, "CONSECUTIVE WINS RANKING");
    EXPECT_EQ(menu_->subtiporank, "seguidas");

    const plat::prefs_store kept = stored();
    // Pages are cached per ranking and per mode, 1 for the top and 0 for the page around the
    // player, so the presses on the top have not disturbed the other. A row reads
    // position-id-wins-streak-name, and the name is empty for players who gave none.
    EXPECT_EQ(pref::read(kept, pref::ranking_page("victorias", 1)).substr(0, 10), "1-1-100-0-");
    EXPECT_EQ(pref::read(kept, pref::ranking_page_stamp("victorias", 1)), hour_stamp(now_));
    EXPECT_EQ(pref::read(kept, pref::ranking_page("victorias", 0)).substr(0, 12), "11-11-90-0-_");
    EXPECT_NE(pref::read(kept, pref::ranking_page("seguidas", 0)), "");
    EXPECT_EQ(pref::read(kept, pref::ranking_page_stamp("seguidas", 0)), hour_stamp(now_));
}

TEST_F(RankingAgainstServer, TheHourlyListAfterAnOnlineWin) {
    start_server();
    seed_players({{0, 0}});
    // The seeded player is the first of this test, so its key ends in 1. Two reported games give
    // it two wins in the hour.
    seed("ogvictorias", "tipo=creargame&player=1&name=&key=otherplayersecret1");
    seed("ogvictorias", "tipo=creargame&player=1&name=&key=otherplayersecret1");
    open_game();
    start_menu();
    ASSERT_EQ(pref::read(*prefs_, pref::dbuser), "2");
    menu_->changename("Mine");
    ASSERT_TRUE(settle());

    battle_->rankinghora("2");
    ASSERT_TRUE(settle());
    EXPECT_EQ(battle_list_.names(), std::vector<std::string>{""});
    EXPECT_EQ(battle_list_.status, "0 Wins last hour in online mode. You do not appear in the first 15 positions.");

    // An online win: the report, and the results clear the list's stamp.
    battle_->ganargame2("2");
    ASSERT_TRUE(settle());
    EXPECT_EQ(seed("ogvictorias", "tipo=ranking&player=2"), "1-1-2-_2-2-1-Mine_1") << "the report counted";
    // A stamp of -1 counts as never fetched. Without it the list fetched a moment ago would be
    // used again and the new win would not show.
    store(pref::date_update_ranking, -1);
    urls_.clear();
    battle_->rankinghora("2");
    ASSERT_TRUE(settle());
    EXPECT_EQ(tipos_of(urls_), std::vector<std::string>{"ranking"}) << "fetched again within 5 minutes";
    EXPECT_EQ(battle_list_.names(), (std::vector<std::string>{"", "YOU"}));
    EXPECT_TRUE(battle_list_.rows[1].own);
    EXPECT_EQ(battle_list_.rows[1].victorias, "1");
    EXPECT_EQ(battle_list_.status, "Congratulations you are in the position 2.");

    // Within 5 minutes the menu's list is the cached one, with the player's name.
    battle_->ganargame2("2");
    ASSERT_TRUE(settle());
    now_ = at(100, 10, 5);
    urls_.clear();
    menu_->inicio_online();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(urls_.empty());
    EXPECT_TRUE(view_->online_panel);
    EXPECT_EQ(view_->hourly.names(), (std::vector<std::string>{"", "Mine"}));
    EXPECT_EQ(view_->hourly.rows[1].victorias, "1") << "the cached count";
    EXPECT_TRUE(menu_->iniciarboton);

    // Six minutes after the list was fetched; five were still within its time. Both players now
    // have two wins, and id 1 stays first.
    now_ = at(100, 10, 6);
    menu_->inicio_online();
    ASSERT_TRUE(settle());
    EXPECT_EQ(tipos_of(urls_), std::vector<std::string>{"ranking"}) << "stale after 5 minutes";
    EXPECT_EQ(view_->hourly.rows[1].victorias, "2") << "ties go to the lower id";
    EXPECT_EQ(view_->hourly.status, "Congratulations you are in the position 2.");

    const plat::prefs_store kept = stored();
    EXPECT_EQ(pref::read(kept, pref::data_text_ranking), "1-1-2-_2-2-2-Mine_2");
    EXPECT_EQ(pref::read(kept, pref::date_update_ranking), minute_stamp(now_));
}

TEST_F(RankingAgainstServer, MalformedRowsAreSkipped) {
    start_server({"--short-rows"});
    seed_players({{3, 1}, {2, 1}, {1, 1}});
    open_game();
    // A known id and an upload stamped for this very hour leave the start with nothing to send.
    store(pref::dbuser, "2");
    store(pref::dateupdate, hour_stamp(now_));
    start_menu();
    EXPECT_TRUE(urls_.empty());

    menu_->vertop();
    ASSERT_TRUE(settle());
    // Rows such as 1-1 lack the fields after the id, so none is usable, and an empty page counts
    // as the last one.
    EXPECT_TRUE(view_->page.empty());
    EXPECT_TRUE(menu_->finalr);
    EXPECT_TRUE(menu_->iniciarboton);
    menu_->inicio_online();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(view_->hourly.rows.empty());
    EXPECT_EQ(view_->hourly.status, "0 Wins last hour in online mode. You do not appear in the first 15 positions.");
    // The reply is cached as it came, before any row is judged, so the unusable rows are in it.
    EXPECT_EQ(pref::read(stored(), pref::ranking_page("victorias", 1)), "1-1_2-2_3-3_0");
}

TEST_F(RankingAgainstServer, ServerErrorsStoreNothingAndTheUploadWaitsADay) {
    start_server({"--fail-status", "500"});
    open_game();
    start_menu();
    EXPECT_TRUE(log_.contains("There was an error getting the high score: HTTP/1.1 500"));
    EXPECT_EQ(view_->player_label, "");
    // The value 0 stands for a player without an id; a failed sign-up leaves it there, and the
    // next start would ask again.
    EXPECT_EQ(pref::read(stored(), pref::dbuser), "0");

    // With an id the start skips the sign-up and goes on to the daily upload, whose four requests
    // are all sent although each of them fails.
    store(pref::dbuser, "5");
    open_game();
    start_menu();
    EXPECT_EQ(tipos_of(urls_), (std::vector<std::string>{"update", "posvic", "posseg", "total"}));
    EXPECT_EQ(view_->title_line, "") << "the title line keeps its text";
    EXPECT_EQ(pref::read(stored(), pref::dateupdate), hour_stamp(now_)) << "kept before the upload was sent";
    EXPECT_EQ(pref::read(stored(), pref::rankingt), 0);

    open_game();
    start_menu();
    EXPECT_TRUE(urls_.empty()) << "no retry within 24 hours";

    menu_->verranking();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(menu_->iniciarboton);
    EXPECT_FALSE(view_->loading);
    EXPECT_FALSE(view_->page_buttons);
    EXPECT_TRUE(view_->page.empty());
    menu_->inicio_online();
    ASSERT_TRUE(settle());
    EXPECT_EQ(view_->hourly.status, "Connection error.");
    EXPECT_TRUE(menu_->iniciarboton);
    const plat::prefs_store kept = stored();
    // A failed fetch leaves no stamp, so the next press asks the server again instead of showing
    // an empty page for an hour.
    EXPECT_EQ(pref::read(kept, pref::ranking_page_stamp("victorias", 0)), -1);
    EXPECT_EQ(pref::read(kept, pref::date_update_ranking), -1);
}

TEST_F(RankingAgainstServer, ASlowServerTimesOutAndGivesTheButtonsBack) {
    // The delay leaves time to press other buttons while the first request is still on its way.
    start_server({"--delay-ms", "300"});
    seed_players({{4, 1}, {3, 1}});
    open_game();
    store(pref::dbuser, "1");
    store(pref::dateupdate, hour_stamp(now_));
    menu_->verranking();
    // The request is sent by a task, so frames have to run until it is recorded; only then are the
    // next presses made during a fetch.
    ASSERT_TRUE(test_support::run_frames_until(runner_, [this] { return !urls_.empty(); }));
    menu_->verrankingseguidas();
    menu_->inicio_online();
    EXPECT_EQ(urls_.size(), 1u) << "the panel's buttons wait for the page";
    EXPECT_TRUE(view_->loading);
    ASSERT_TRUE(settle());
    EXPECT_EQ(view_->page.size(), 2u);
    EXPECT_TRUE(menu_->iniciarboton);

    // The server answers after 0.9 seconds and the game gives up after 0.3, so each request ends
    // in a timeout. The profile is the same as before, but this server has an empty database.
    start_server({"--delay-ms", "900"});
    open_game(0.3);
    menu_->vertop();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(log_.contains("There was an error getting the high score: Timeout was reached"));
    EXPECT_TRUE(menu_->iniciarboton);
    EXPECT_FALSE(view_->loading);
    menu_->inicio_online();
    ASSERT_TRUE(settle());
    EXPECT_EQ(view_->hourly.status, "Connection error.");
    EXPECT_TRUE(menu_->iniciarboton);
}

TEST_F(RankingAgainstServer, ZeroRepliesKeepTheLastKnownValues) {
    start_server({"--zero-replies"});
    open_game();
    start_menu();
    // A reply of 0 to the sign-up is not taken as an id, and without an id no upload follows.
    EXPECT_EQ(tipos_of(urls_), std::vector<std::string>{"verid"});
    EXPECT_EQ(pref::read(stored(), pref::dbuser), "0");

    // The start above stamped no upload, so the next one sends all four requests although the
    // clock has not moved.
    store(pref::dbuser, "4");
    store(pref::rankingt, 6);
    store(pref::rankingc, 2);
    store(pref::totalusuarios, 9);
    open_game();
    start_menu();
    EXPECT_EQ(tipos_of(urls_), (std::vector<std::string>{"update", "posvic", "posseg", "total"}));
    // The zero replies do not replace the ranks 6 and 2 or the total of 9, so the title is made
    // from the stored values.
    EXPECT_EQ(view_->title_line, "PLAYER: P4   0 WINS  RANK: 6/9   0 CONSECUTIVE WINS   RECORD 0  RANK: 2\nTXT");
    const plat::prefs_store kept = stored();
    EXPECT_EQ(pref::read(kept, pref::rankingt), 6);
    EXPECT_EQ(pref::read(kept, pref::rankingc), 2);
    EXPECT_EQ(pref::read(kept, pref::totalusuarios), 9);

    menu_->vertop();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(view_->page.empty());
    EXPECT_TRUE(menu_->finalr);
    EXPECT_EQ(menu_->offset, 0);
}

TEST_F(RankingAgainstServer, TheGamesClientsMakeTheRankingClient) {
    start_server();
    open_game();
    // Uses the client that online_clients builds from its own settings, not the one open_game puts
    // together, and expects the same secret file and the same stored id.
    std::unique_ptr<ranking_client> made = clients_->make_ranking_client(*prefs_);
    std::optional<std::string> id;
    // The lambda captures nothing and takes what it needs as parameters: the closure is gone at
    // the end of this statement, while the coroutine keeps its parameters until it ends. The
    // client and the result are passed by reference, so both must outlive the task, which settle
    // waits for.
    runner_.engine().start_task([](ranking_client& c, std::optional<std::string>& out) -> plat::task<> {
        auto request = c.cearId();
        out = co_await request;
    }(*made, id));
    ASSERT_TRUE(settle());
    EXPECT_EQ(id, "1");
    EXPECT_TRUE(fs::exists(profile_.path() / "ranking-key"));
    EXPECT_EQ(pref::read(stored(), pref::dbuser), "1");
}

}  // namespace
