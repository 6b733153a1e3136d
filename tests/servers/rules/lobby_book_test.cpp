/*
 * Drives lobby_book directly, without a server, and compares what each player is told with fixed
 * expectations. Time is a number handed to each call, so waiting costs nothing and results do not
 * depend on the machine. The first part plays small scripts: lobby_script runs steps against one
 * book, polls for every player it follows after each step and keeps the events as short texts,
 * which are compared with a table. The tests after it call the book themselves for rights, limits,
 * filters, hidden items and the allowance of quick joins. Refusals come as plat::service_error,
 * which the helpers turn into values to compare.
 */
#include "platform/services/protocol/service_error.h"
#include "servers/rules/lobby_book.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using srv::lobby_book;
using plat::microseconds;

// One line of a case: a player does something to "the" lobby of the case, the one it
// created or joined last. Quick joins look for key 11 with 2 players.
struct step {
    std::string who;
    std::string op;  // create, create-private, join, leave, delete, private, rename, ready, beat, wait
    // Read by wait alone: how far the script's clock moves on.
    double seconds = 0.0;
};

// Only players named in seen are compared, so a case can leave out those that do not matter to it.
struct lobby_case {
    const char* name;
    std::vector<step> steps;
    // What each player saw, in order: joins, leaves, host moves, private, renames, deletion;
    // and the outcome of every quick join.
    std::map<std::string, std::vector<std::string>> seen;
};

// The three items fill the indexes N1, N2 and N3. The script's quick join filters on N1 being 11
// and N2 being 2, so a lobby made here matches it until it is full, private or inactive.
plat::create_lobby_options options_for(const std::string& who, bool is_private) {
    plat::create_lobby_options o;
    o.is_private = is_private;
    o.player.id = who;
    o.player.data["ejercito"] = {"141498271", plat::data_visibility::members};
    o.data["Version"] = {"11", plat::data_visibility::anyone, plat::data_index::n1};
    o.data["Players"] = {"2", plat::data_visibility::anyone, plat::data_index::n2};
    o.data["Mapa"] = {"5", plat::data_visibility::members, plat::data_index::n3};
    return o;
}

std::string describe(const plat::lobby_changes& c) {
    std::ostringstream out;
    // A deletion ends the lobby, so whatever else changed with it is not listed.
    if (c.lobby_deleted) return "deleted";
    for (const auto& id : c.players_joined) out << "joined:" << id << ' ';
    for (const auto& id : c.players_left) out << "left:" << id << ' ';
    if (c.host_changed) out << "host:" << c.after.host_id << ' ';
    if (c.is_private_changed) out << (c.after.is_private ? "private " : "public ");
    if (c.name_changed) out << "name:" << c.after.name << ' ';
    // A change that set none of the flags above still gives a word, so the text is never empty and
    // pop_back has a trailing space to remove.
    if (c.player_data_changed || out.str().empty()) out << "update ";
    std::string s = out.str();
    s.pop_back();
    return s;
}

class lobby_script {
public:
    explicit lobby_script(srv::lobby_limits limits = {}) : book_(limits) {}

    void run(const step& s) {
        if (s.op == "wait") {
            now_ += plat::to_microseconds(s.seconds);
            // expire() runs before the polls of collect(), so a player silent for longer than the
            // book allows is removed within the wait itself.
            book_.expire(now_);
        } else if (s.op == "create" || s.op == "create-private") {
            // Two places each: the creator and one joiner, so a third player finds the lobby full.
            const auto l = book_.create(s.who, "CODE" + s.who, 2, options_for(s.who, s.op != "create"), now_);
            follow(s.who, l);
        } else if (s.op == "join") {
            join(s.who);
        } else if (s.op == "leave") {
            book_.remove_player(s.who, lobby_of_[s.who], s.who, now_);
        } else if (s.op == "delete") {
            book_.delete_lobby(s.who, lobby_of_[s.who], now_);
        } else if (s.op == "private") {
            book_.update_lobby(s.who, lobby_of_[s.who], {{}, 2, true}, now_);
        } else if (s.op == "rename") {
            book_.update_lobby(s.who, lobby_of_[s.who], {"NEW" + s.who, 2, {}}, now_);
        } else if (s.op == "ready") {
            book_.update_player(s.who, lobby_of_[s.who], s.who, {}, now_);
        } else if (s.op == "beat") {
            book_.heartbeat(s.who, lobby_of_[s.who], now_);
        }
        // Polling after every step keeps the events in the order of the steps and lets the book
        // hear from every followed player.
        collect();
    }

    const std::map<std::string, std::vector<std::string>>& seen() const { return seen_; }

private:
    void join(const std::string& who) {
        // A refusal is part of what the player sees, so it goes into the same list under its
        // failure name, such as NoOpenLobby.
        try {
            const auto l = book_.quick_join(who, {{plat::filter_field::available_slots, plat::filter_op::gt, "0"},
                                                   {plat::filter_field::n1, plat::filter_op::eq, "11"},
                                                   {plat::filter_field::n2, plat::filter_op::eq, "2"}},
                                            plat::lobby_player{who, {}, {}}, now_);
            follow(who, l);
            seen_[who].push_back("found:" + l.host_id);
        } catch (const plat::service_error& e) {
            seen_[who].push_back(std::string(plat::failure_name(e.reason())));
        }
    }

    void follow(const std::string& who, const plat::lobby& l) {
        lobby_of_[who] = l.id;
        // Reading starts at the version the reply had, so a joiner is not told of its own join:
        // B's list starts with found:A, while A gets joined:B.
        since_[who] = l.version;
    }

    void collect() {
        for (auto& [who, lobby_id] : lobby_of_) {
            // An emptied id marks a player who is no longer followed; the entry stays, because
            // erasing it would invalidate the running loop.
            if (lobby_id.empty()) continue;
            try {
                const auto batch = book_.events_since(who, lobby_id, since_[who], now_);
                for (const auto& c : batch.events) seen_[who].push_back(describe(c));
                // Moving on to the latest version is what makes each event appear once.
                since_[who] = batch.latest_version;
            } catch (const plat::service_error&) {
                lobby_id.clear();  // no longer a member: stops following
            }
        }
    }

    lobby_book book_;
    microseconds now_ = 0;
    std::map<std::string, std::string> lobby_of_;
    std::map<std::string, std::int64_t> since_;
    std::map<std::string, std::vector<std::string>> seen_;
};

// In the case of the inactive lobby B beats at 20 s, so at 35 s C is given B's lobby although A's
// is older. By 95 s A's lobby has been deleted, while B's, beaten and joined later, still stands.
// The time passes in waits of at most 20 s, as each wait ends with a poll that keeps the members
// known to the book.
const lobby_case lobby_cases[] = {
    {"JoinersAppendInJoinOrderAndEveryMemberSeesEachJoinOnce",
     {{"A", "create"}, {"B", "join"}, {"C", "join"}},
     {{"A", {"joined:B"}}, {"B", {"found:A"}}, {"C", {"NoOpenLobby"}}}},
    {"TheChangerSeesItsOwnChange",
     {{"A", "create"}, {"B", "join"}, {"B", "ready"}, {"A", "private"}},
     {{"A", {"joined:B", "update", "private"}}, {"B", {"found:A", "update", "private"}}}},
    {"AHostLeavingMovesTheHostToTheNextMember",
     {{"A", "create"}, {"B", "join"}, {"A", "leave"}},
     {{"A", {"joined:B", "left:A host:B"}}, {"B", {"found:A", "left:A host:B"}}}},
    {"TheLastPlayerLeavingDeletesTheLobby",
     {{"A", "create"}, {"A", "leave"}, {"B", "join"}},
     {{"A", {"deleted"}}, {"B", {"NoOpenLobby"}}}},
    {"APrivateLobbyIsHiddenFromQuickJoin",
     {{"A", "create-private"}, {"B", "join"}},
     {{"B", {"NoOpenLobby"}}}},
    {"ALobbyTurnedPrivateIsHiddenToo",
     {{"A", "create"}, {"A", "private"}, {"B", "join"}},
     {{"A", {"private"}}, {"B", {"NoOpenLobby"}}}},
    {"QuickJoinPicksTheOldestOpenLobby",
     {{"A", "create"}, {"B", "create"}, {"C", "join"}},
     {{"A", {"joined:C"}}, {"C", {"found:A"}}}},
    {"AnInactiveLobbyIsSkippedAndLaterDeleted",
     {{"A", "create"}, {"B", "create"}, {"wait", "wait", 20}, {"B", "beat"}, {"wait", "wait", 15},
      {"C", "join"}, {"wait", "wait", 20}, {"wait", "wait", 20}, {"wait", "wait", 20}},
     {{"A", {"deleted"}}, {"B", {"joined:C"}}, {"C", {"found:B"}}}},
    {"TheHostDeletingTellsEveryMember",
     {{"A", "create"}, {"B", "join"}, {"A", "delete"}},
     {{"A", {"joined:B", "deleted"}}, {"B", {"found:A", "deleted"}}}},
    {"ARenameReachesTheMembers",
     {{"A", "create"}, {"B", "join"}, {"A", "rename"}},
     {{"A", {"joined:B", "name:NEWA"}}, {"B", {"found:A", "name:NEWA"}}}},
};

class LobbyOperations : public testing::TestWithParam<lobby_case> {};

TEST_P(LobbyOperations, MembersSeeTheirEventsOnceAndInOrder) {
    lobby_script script;
    for (const auto& s : GetParam().steps) script.run(s);
    for (const auto& [who, expected] : GetParam().seen) {
        const auto found = script.seen().find(who);
        ASSERT_NE(found, script.seen().end()) << who << " saw nothing";
        EXPECT_EQ(found->second, expected) << who;
    }
}

// The case's name becomes part of the test's name, where googletest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LobbyOperations, testing::ValuesIn(lobby_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LobbyBook, AMemberNotHeardFromIsRemovedWithAHostMove) {
    lobby_book book;
    auto l = book.create("A", "CODE", 2, options_for("A", false), 0);
    book.quick_join("B", {}, {"B", {}, {}}, 0);
    // B keeps polling and the lobby keeps beating; A goes silent.
    for (int s = 10; s <= 40; s += 10) {
        // The poll comes before expire(), so B counts as heard at that very moment; A has been
        // silent since 0.
        book.events_since("B", l.id, 0, plat::to_microseconds(s));
        book.expire(plat::to_microseconds(s));
    }
    // Version 1 is the creation and 2 is B's join, so reading from 2 leaves the removal alone. A's
    // leaving and the host move arrive as one change.
    const auto batch = book.events_since("B", l.id, 2, plat::to_microseconds(40));
    ASSERT_EQ(batch.events.size(), 1u);
    EXPECT_EQ(batch.events[0].players_left, std::vector<std::string>{"A"});
    EXPECT_EQ(batch.events[0].after.host_id, "B");
}

TEST(LobbyBook, CallersChangeOnlyWhatTheirTokenAllows) {
    lobby_book book;
    const auto l = book.create("A", "CODE", 2, options_for("A", false), 0);
    book.quick_join("B", {}, {"B", {}, {}}, 0);
    // Gives the reason of a refusal, or bad_reply, which none of the checks below expects, when
    // the call went through.
    const auto refused = [&](auto&& call) {
        try {
            call();
        } catch (const plat::service_error& e) {
            return e.reason();
        }
        return plat::service_failure::bad_reply;
    };
    using plat::service_failure;
    // B is a member but not the host: it may not change, delete or beat the lobby, nor touch A's
    // entry.
    EXPECT_EQ(refused([&] { book.update_lobby("B", l.id, {{}, {}, true}, 0); }), service_failure::forbidden);
    EXPECT_EQ(refused([&] { book.delete_lobby("B", l.id, 0); }), service_failure::forbidden);
    EXPECT_EQ(refused([&] { book.heartbeat("B", l.id, 0); }), service_failure::forbidden);
    EXPECT_EQ(refused([&] { book.update_player("B", l.id, "A", {}, 0); }), service_failure::forbidden);
    EXPECT_EQ(refused([&] { book.remove_player("B", l.id, "A", 0); }), service_failure::forbidden);
    EXPECT_EQ(refused([&] { book.events_since("C", l.id, 0, 0); }), service_failure::forbidden);
    // The player handed over must be the caller itself: C cannot join as A.
    EXPECT_EQ(refused([&] { book.quick_join("C", {}, {"A", {}, {}}, 0); }), service_failure::forbidden);
    EXPECT_EQ(refused([&] { book.update_lobby("A", "lobby-99", {}, 0); }), service_failure::not_found);
}

TEST(LobbyBook, OversizedOrMalformedInputIsRefused) {
    lobby_book book;
    using plat::service_failure;
    const auto reason_of = [&](plat::create_lobby_options o, int max_players = 2) {
        try {
            book.create("A", "CODE", max_players, std::move(o), 0);
        } catch (const plat::service_error& e) {
            return e.reason();
        }
        return service_failure::bad_reply;
    };
    auto big_value = options_for("A", false);
    big_value.data["Mapa"].value.assign(2049, '1');
    EXPECT_EQ(reason_of(big_value), service_failure::invalid_argument);
    auto many_keys = options_for("A", false);
    // Seventeen keys come on top of the one options_for() sets, which is more than the 16 a player
    // may hold.
    for (int i = 0; i < 17; ++i) many_keys.player.data[std::to_string(i)] = {"1", {}};
    EXPECT_EQ(reason_of(many_keys), service_failure::invalid_argument);
    auto shared_index = options_for("A", false);
    // Version already fills N1, and an index takes only one item of a lobby.
    shared_index.data["Tipo"] = {"1", plat::data_visibility::members, plat::data_index::n1};
    EXPECT_EQ(reason_of(shared_index), service_failure::invalid_argument);
    EXPECT_EQ(reason_of(options_for("A", false), 0), service_failure::invalid_argument);

    book.create("A", "CODE", 2, options_for("A", false), 0);
    try {
        book.quick_join("B", {{plat::filter_field::n1, plat::filter_op::eq, "eleven"}}, {"B", {}, {}}, 0);
        FAIL() << "a text value for a numeric filter was accepted";
    } catch (const plat::service_error& e) {
        EXPECT_EQ(e.reason(), service_failure::invalid_argument);
    }
}

// What one player or lobby keeps is bounded however its updates come: one key or byte
// at a time, or a lobby filled by many joiners.
TEST(LobbyBook, LimitsHoldForWhatIsKeptWithUpdatesMerged) {
    using plat::service_failure;
    const auto outcome = [](auto&& call) {
        try {
            call();
        } catch (const plat::service_error& e) {
            return std::string(plat::failure_name(e.reason()));
        }
        return std::string("ok");
    };
    const auto data_update = [](const std::string& key, std::size_t bytes) {
        plat::update_player_options o;
        o.data = plat::player_data{{key, {std::string(bytes, 'v'), plat::data_visibility::members}}};
        return o;
    };
    lobby_book book;
    const std::string id = book.create("A", "CODE", 16, options_for("A", false), 0).id;
    // "ejercito" is the first key; fifteen more fit, one at a time, and then no more.
    std::vector<std::string> keys;
    // Sixteen tries, k0 to k15, meet the one key there is: 1 + 15 = 16 fit and k15 is refused.
    for (int i = 0; i < 16; ++i) {
        keys.push_back(outcome([&] { book.update_player("A", id, "A", data_update(std::to_string(i).insert(0, "k"), 1), 0); }));
    }
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "ok"), 15);
    EXPECT_EQ(keys.back(), "InvalidArgument");
    // Writing to a key that is already kept does not raise the count, so it works at the limit.
    EXPECT_EQ(outcome([&] { book.update_player("A", id, "A", data_update("k0", 1), 0); }), "ok") << "an update of a kept key";

    lobby_book bytes;
    const std::string lobby = bytes.create("A", "CODE", 16, options_for("A", false), 0).id;
    std::vector<std::string> grown;
    // Two values of 1500 bytes come to 3000 and fit; a third would make 4500.
    for (const char* key : {"k0", "k1", "k2"}) grown.push_back(outcome([&] { bytes.update_player("A", lobby, "A", data_update(key, 1500), 0); }));
    EXPECT_EQ(grown, (std::vector<std::string>{"ok", "ok", "InvalidArgument"})) << "4096 bytes a player";

    // Joiners of 3500 bytes each: the lobby keeps 16384 at most, so the fourth finds none.
    std::vector<std::string> joins;
    // A already keeps about 3000 bytes. Three joiners bring the lobby to about 13500, and a fourth
    // would pass 16384, so the lobby, with places still free, is no match and the answer is
    // NoOpenLobby, not InvalidArgument.
    for (const std::string who : {"B", "C", "D", "E", "F"}) {
        plat::lobby_player p{who,
                             {{"ejercito", {std::string(1750, 'x'), plat::data_visibility::members}},
                              {"nombre", {std::string(1750, 'x'), plat::data_visibility::members}}},
                             {}};
        joins.push_back(outcome([&] { bytes.quick_join(who, {}, p, 0); }));
    }
    EXPECT_EQ(joins, (std::vector<std::string>{"ok", "ok", "ok", "NoOpenLobby", "NoOpenLobby"}));
}

TEST(LobbyBook, EventsGiveTheLobbyAsItWasAtEachVersionFromWhatChangedAlone) {
    // The creation is version 1 and each call below adds one, up to 6. Of the changes 2 to 6 only
    // 3 to 6 are kept, so three polls from 0 read 3 and 4, then 5 and 6, then nothing.
    srv::lobby_limits limits;
    limits.max_events_kept = 4;
    limits.max_events_per_reply = 2;
    lobby_book book(limits);
    const std::string id = book.create("A", "CODE", 3, options_for("A", false), 0).id;
    book.quick_join("B", {}, {"B", {}, {}}, 0);                        // 2
    book.update_player("B", id, "B", {std::string("alloc-b"), {}}, 0);  // 3
    book.update_lobby("A", id, {"RENAMED", {}, {}}, 0);                 // 4
    plat::update_player_options army;
    army.data = plat::player_data{{"ejercito", {"222", plat::data_visibility::members}}};
    book.update_player("A", id, "A", army, 0);                          // 5
    book.remove_player("A", id, "A", 0);                                // 6: host to B

    // Only the last four are kept, two to a reply; each reply says where to read on.
    std::vector<plat::lobby> seen;
    std::int64_t since = 0;
    for (int poll = 0; poll < 3; ++poll) {
        const auto batch = book.events_since("B", id, since, 0);
        for (const auto& c : batch.events) seen.push_back(c.after);
        since = batch.latest_version;
    }
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].version, 3);
    EXPECT_EQ(seen[0].players[1].allocation_id, "alloc-b");
    // The lobby has been renamed by the time this is read, yet version 3 still shows the old name:
    // after is the state at that version, not the present one.
    EXPECT_EQ(seen[0].name, "CODE");
    EXPECT_EQ(seen[1].name, "RENAMED");
    EXPECT_EQ(seen[1].players[0].data.at("ejercito").value, "141498271");
    EXPECT_EQ(seen[2].players[0].data.at("ejercito").value, "222");
    ASSERT_EQ(seen[3].players.size(), 1u);
    EXPECT_EQ(seen[3].host_id, "B");
    EXPECT_EQ(seen[3].version, 6);
    EXPECT_TRUE(seen[3].data.contains("Version"));
}

TEST(LobbyBook, APlayerAndAnAddressHoldOnlySoManyLobbies) {
    srv::lobby_limits limits;
    limits.lobbies_per_player = 2;
    limits.lobbies_per_address = 3;
    lobby_book book(limits);
    const auto create = [&](const std::string& who, const std::string& origin) {
        try {
            book.create(who, "CODE", 2, options_for(who, true), 0, origin);
        } catch (const plat::service_error& e) {
            return std::string(plat::failure_name(e.reason()));
        }
        return std::string("ok");
    };
    std::vector<std::string> seen;
    for (const auto& [who, origin] : std::vector<std::pair<std::string, std::string>>{
             {"A", "10.0.0.1"}, {"A", "10.0.0.1"}, {"A", "10.0.0.2"}, {"B", "10.0.0.1"}, {"C", "10.0.0.1"}, {"C", "10.0.0.3"}}) {
        seen.push_back(create(who, origin));
    }
    // A's third lobby is refused by the limit per player, although it comes from a new address.
    // B's is the third of the first address and fits; C's would be the fourth there, but goes
    // through from an address without lobbies.
    EXPECT_EQ(seen, (std::vector<std::string>{"ok", "ok", "RateLimited", "ok", "RateLimited", "ok"}));
}

TEST(LobbyBook, NumericFiltersCompareAsNumbersAndTheStringIndexAsText) {
    lobby_book book;
    auto o = options_for("A", false);
    o.data["Version"].value = "111";
    o.data["Old"] = {"ABCD2345", plat::data_visibility::anyone, plat::data_index::s1};
    book.create("A", "CODE", 3, o, 0);
    // A join that succeeds is undone at once, so the next filter meets the same lobby with two
    // free places. lobby-1 is the id of the first lobby of a book.
    const auto finds = [&](std::vector<plat::query_filter> filters) {
        try {
            book.quick_join("B", filters, {"B", {}, {}}, 0);
            book.remove_player("B", "lobby-1", "B", 0);
            return true;
        } catch (const plat::service_error&) {
            return false;
        }
    };
    using F = plat::filter_field;
    using O = plat::filter_op;
    EXPECT_TRUE(finds({{F::n1, O::gt, "20"}}));  // 111 > 20 as numbers, not as text
    EXPECT_FALSE(finds({{F::n1, O::eq, "11"}}));
    EXPECT_TRUE(finds({{F::s1, O::eq, "ABCD2345"}}));
    EXPECT_FALSE(finds({{F::s1, O::eq, "abcd2345"}}));
    EXPECT_TRUE(finds({{F::available_slots, O::ge, "2"}}));
    EXPECT_FALSE(finds({{F::n5, O::eq, "0"}}));  // no item fills N5
}

}  // namespace

// A private battle's lobby: the public key, and the key with the battle's code hidden
// in N5 (the values of the online battle with code 12345678).
plat::create_lobby_options private_battle(const std::string& who) {
    // The lobby stays public; only the hidden item keeps it from general searches.
    auto o = options_for(who, false);
    o.data["Codigo"] = {"12345689", plat::data_visibility::hidden, plat::data_index::n5};
    return o;
}

bool holds_hidden_item(const plat::lobby& l) { return l.data.contains("Codigo"); }

// A lobby with a hidden item is a match only when a filter on its index asks for equality with its
// value. Leaving the index out, or asking for a range or an inequality, does not find it, since
// ranges would otherwise narrow the value down step by step.
TEST(LobbyBook, AHiddenItemIsFoundOnlyByNamingItsValue) {
    using F = plat::filter_field;
    using O = plat::filter_op;
    const plat::query_filter open{F::available_slots, O::gt, "0"};
    const plat::query_filter key{F::n1, O::eq, "11"};
    struct filter_case {
        const char* what;
        std::vector<plat::query_filter> filters;
        bool joins;
    };
    const filter_case cases[] = {
        {"the right code", {open, key, {F::n5, O::eq, "12345689"}}, true},
        {"the right code written as another number", {open, {F::n5, O::eq, "12345689.0"}}, true},
        {"another code", {open, key, {F::n5, O::eq, "12345688"}}, false},
        {"the public search of the mode", {open, key, {F::n2, O::eq, "2"}}, false},
        {"no filter at all", {}, false},
        {"a range over the code", {open, {F::n5, O::gt, "10000000"}}, false},
        {"a range that holds the code, with the code named", {{F::n5, O::ge, "0"}, {F::n5, O::eq, "12345689"}}, false},
        {"everything but another code", {open, {F::n5, O::ne, "1"}}, false},
        {"the range over N1 that joined private battles when the code was in it", {open, {F::n1, O::gt, "10000000"}}, false},
    };
    for (const auto& c : cases) {
        lobby_book book;
        book.create("A", "CODEA", 2, private_battle("A"), 0);
        bool joined = true;
        try {
            // One line checks two things: whether the join goes through, and that its reply leaves
            // the hidden item out even for the player who named it.
            EXPECT_FALSE(holds_hidden_item(book.quick_join("B", c.filters, {"B", {}, {}}, 0))) << c.what;
        } catch (const plat::service_error& e) {
            EXPECT_EQ(e.reason(), plat::service_failure::no_open_lobby) << c.what;
            joined = false;
        }
        EXPECT_EQ(joined, c.joins) << c.what;
    }
}

TEST(LobbyBook, AHiddenItemIsNeverGivenOutInRepliesOrEvents) {
    lobby_book book;
    std::vector<plat::lobby> given{book.create("A", "CODEA", 2, private_battle("A"), 0)};
    const std::string id = given.front().id;
    given.push_back(book.quick_join("B", {{plat::filter_field::n5, plat::filter_op::eq, "12345689"}}, {"B", {}, {}}, 0));
    given.push_back(book.update_player("B", id, "B", {}, 0));
    given.push_back(book.update_lobby("A", id, {"RENAMED", 2, true}, 0));
    book.remove_player("B", id, "B", 0);
    // B has left by now and can still read the events up to its own leaving.
    for (const std::string who : {"A", "B"}) {
        for (const auto& c : book.events_since(who, id, 0, 0).events) given.push_back(c.after);
    }
    // Four replies, and for each player the four changes after the creation: join, player update,
    // rename and leaving. Fixing the number makes sure the loop below has them all to look at.
    ASSERT_EQ(given.size(), 4u + 4u + 4u);
    for (const auto& l : given) {
        EXPECT_FALSE(holds_hidden_item(l)) << l.version;
        EXPECT_TRUE(l.data.contains("Version")) << "the other data stay";
    }

    // Hidden lobby data need an index to be named by; player data cannot be hidden.
    auto unnamed = private_battle("C");
    unnamed.data["Codigo"].index = plat::data_index::none;
    auto hidden_player = options_for("C", false);
    hidden_player.player.data["ejercito"].visibility = plat::data_visibility::hidden;
    for (auto& bad : {unnamed, hidden_player}) {
        try {
            book.create("C", "CODEC", 2, bad, 0);
            ADD_FAILURE() << "accepted";
        } catch (const plat::service_error& e) {
            EXPECT_EQ(e.reason(), plat::service_failure::invalid_argument);
        }
    }
}

TEST(LobbyBook, QuickJoinsBeyondTheCallersAllowanceAreRefused) {
    srv::lobby_limits limits;
    limits.quick_join_burst = 3;
    limits.quick_join_every_seconds = 2.0;
    lobby_book book(limits);
    const auto attempt = [&](const std::string& who, double at) {
        try {
            book.quick_join(who, {}, {who, {}, {}}, plat::to_microseconds(at));
        } catch (const plat::service_error& e) {
            return std::string(plat::failure_name(e.reason()));
        }
        return std::string("joined");
    };
    // Nothing to join: every allowed attempt finds no lobby.
    std::vector<std::string> seen;
    // Counted as a store of three that refills by one every 2 s: the first three attempts nearly
    // empty it, at 1.9 s it holds 0.95 and refuses, at 2.3 s it holds 1.15 and allows one. By 8.4
    // s it is full again, for three more. Attempts that find no lobby use it up as well.
    for (const double at : {0.0, 0.1, 0.2, 0.3, 1.9, 2.3, 2.4, 8.4, 8.5, 8.6, 8.7}) seen.push_back(attempt("A", at));
    EXPECT_EQ(seen, (std::vector<std::string>{"NoOpenLobby", "NoOpenLobby", "NoOpenLobby", "RateLimited", "RateLimited",
                                              "NoOpenLobby", "RateLimited", "NoOpenLobby", "NoOpenLobby", "NoOpenLobby",
                                              "RateLimited"}));
    EXPECT_EQ(attempt("B", 8.7), "NoOpenLobby") << "each caller has an allowance of its own";
}
