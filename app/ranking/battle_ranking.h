#pragma once

#include "app/ranking/hourly_list_view.h"
#include "app/ranking/ranking_client.h"

#include <string>

// The battle scene's side of the ranking (the component `relay` on "NetworkManager"): the
// report of a counted online win and the hourly list of the results, where the player's
// own row reads "YOU".
class battle_ranking {
public:
    battle_ranking(ranking_client& client, hourly_list_view& list, task_starter start);
    battle_ranking(const battle_ranking&) = delete;
    battle_ranking& operator=(const battle_ranking&) = delete;

    void ganargame2(const std::string& player);
    void rankinghora(const std::string& player);

private:
    ranking_client& client_;
    hourly_list_view& list_;
    task_starter start_;
};
