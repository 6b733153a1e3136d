/*
 * Connects the battle to its ranking. awake builds the client, the list view and the
 * battle_ranking that uses both, start prepares the scene's objects, and the two report methods
 * forward to ranking_.
 */
#include "app/ranking/relay.h"

#include "app/ranking/ranking_layout.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"

void relay::awake() {
    // Without stored preferences ranking_ stays null, which ganargame2 and rankinghora test before
    // forwarding.
    if (prefs == nullptr) return;
    client_ = make_ranking_client(clients, *prefs);
    list_ = scene_hourly_list(onlinebattle, listadoranking);
    // ranking_ is the last member declared, so it is destroyed before the client and list handed
    // to it here.
    ranking_ = std::make_unique<battle_ranking>(*client_, list_, [this](plat::task<> t) { start_task(std::move(t)); });
}

void relay::start() {
    if (plat::scene_object* modelo = listadoranking.get()) modelo->set_active(false);
    plat::screen::set_keep_awake(true);
    const exit_button_layout l = exit_button_layout_for(static_cast<float>(plat::screen::width()));
    if (plat::scene_object* salir = engine().find_object("salirbueno", true)) {
        salir->transform().set_local_scale(plat::vec3(l.scale));
        if (auto* r = salir->get_component<plat::rect_transform>()) r->set_anchored_position(l.position);
    }
}

// Undoes the setting made in start.
void relay::on_destroy() { plat::screen::set_keep_awake(false); }

void relay::ganargame2(const std::string& player) {
    if (ranking_) {
        ranking_->ganargame2(player);
    } else {
        plat::log_warning("the online win is not reported: the battle has no stored preferences");
    }
}

void relay::rankinghora(const std::string& player) {
    if (ranking_) ranking_->rankinghora(player);
}
