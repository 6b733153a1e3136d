/*
 * Calls the relay book directly to check how many allocations and join keys one player or address
 * may hold, and that a second join voids the player's first key. Refusals arrive as exceptions,
 * which a small wrapper turns into text so that a whole run of calls compares with one list.
 */
#include "platform/services/protocol/service_error.h"
#include "servers/rules/relay_book.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

template <class Call>
std::string outcome(Call&& call) {
    try {
        call();
    } catch (const plat::service_error& e) {
        return std::string(plat::failure_name(e.reason()));
    }
    return "ok";
}

TEST(RelayBook, PlayersAndAddressesHoldOnlySoManyAllocationsAndKeys) {
    srv::relay_limits limits;
    limits.allocations_per_player = 2;
    limits.allocations_per_address = 2;
    limits.join_keys_per_player = 2;
    limits.join_keys_per_address = 3;
    srv::relay_book book(limits);
    std::vector<std::string> made;
    std::vector<std::string> codes;
    for (const auto& [who, origin] : std::vector<std::pair<std::string, std::string>>{
             {"A", "10.0.0.1"}, {"A", "10.0.0.2"}, {"A", "10.0.0.2"}, {"B", "10.0.0.1"}, {"C", "10.0.0.1"}, {"C", "10.0.0.2"}}) {
        // A refused call throws before push_back runs, so codes holds just the four successes: A's
        // two, B's, then C's.
        made.push_back(outcome([&] { codes.push_back(book.create_allocation(who, 2, 0, origin).join_code); }));
    }
    // The third call meets A's limit and the fifth the limit of 10.0.0.1. C's last call fits
    // because A's refused one took no place at 10.0.0.2.
    EXPECT_EQ(made, (std::vector<std::string>{"ok", "ok", "RateLimited", "ok", "RateLimited", "ok"}));

    std::vector<std::string> joined;
    for (const auto& [who, code, origin] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"D", codes[0], "10.0.1.1"}, {"D", codes[1], "10.0.1.1"}, {"D", codes[2], "10.0.1.2"},
             {"E", codes[0], "10.0.1.1"}, {"F", codes[0], "10.0.1.1"}, {"F", codes[0], "10.0.1.3"}}) {
        joined.push_back(outcome([&] { book.join(who, code, origin); }));
    }
    EXPECT_EQ(joined, (std::vector<std::string>{"ok", "ok", "RateLimited", "ok", "RateLimited", "ok"}));
}

TEST(RelayBook, AJoinAgainReplacesThePlayersEarlierKey) {
    srv::relay_book book;
    const auto host = book.create_allocation("A", 3, 0);
    const auto first = book.join("B", host.join_code);
    const auto second = book.join("B", host.join_code);
    EXPECT_FALSE(book.claim(first.key));
    ASSERT_TRUE(book.claim(second.key));
    // Claiming the same key again still works, so a claim does not use it up.
    EXPECT_EQ(book.claim(second.key)->player_id, "B");
    EXPECT_TRUE(book.claim(host.key)) << "the host's own key stays";
}

}  // namespace
