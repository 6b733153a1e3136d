/*
 * Starts the battle's ranking requests as tasks through the given starter, so neither call waits
 * for the server.
 */
#include "app/ranking/battle_ranking.h"

#include <utility>

namespace {

plat::task<> show_with_you(ranking_client& client, hourly_list_view& list, std::string player) {
    // The player's name is held by value, since this coroutine can outlast the call that started
    // it.
    auto load = show_hourly_list(client, list, std::move(player), own_row_name::you);
    co_await load;
}

}  // namespace

battle_ranking::battle_ranking(ranking_client& client, hourly_list_view& list, task_starter start)
    : client_(client), list_(list), start_(std::move(start)) {}

void battle_ranking::ganargame2(const std::string& player) { start_(client_.ganargame(player)); }

void battle_ranking::rankinghora(const std::string& player) {
    start_(show_with_you(client_, list_, player));
}
