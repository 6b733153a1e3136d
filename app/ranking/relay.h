#pragma once

#include <memory>
#include <string>

#include "app/ranking/battle_ranking.h"
#include "app/ranking/ranking_clients.h"
#include "app/ranking/scene_hourly_list.h"
#include "battle/control/flow/online_ranking.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

namespace plat {
class prefs_store;
}

// The battle's ranking, on the battle scene's object "NetworkManager": the report of a
// counted online win and the hourly online list in the results' panel "onlinebattle",
// where the player's own row reads "YOU". At its start it hides the row template, keeps
// the screen awake and lays out the exit button "salirbueno" by the screen's width.
class relay final : public plat::component, public control::online_ranking {
public:
    // Set by the scene.
    ranking_client_factory clients;
    plat::prefs_store* prefs = nullptr;
    plat::handle<plat::scene_object> onlinebattle;
    plat::handle<plat::scene_object> listadoranking;  // the row template of the hourly list

    void ganargame2(const std::string& player) override;
    void rankinghora(const std::string& player) override;

protected:
    void awake() override;
    void start() override;
    void on_destroy() override;

private:
    std::unique_ptr<ranking_client> client_;
    scene_hourly_list list_;
    std::unique_ptr<battle_ranking> ranking_;
};
