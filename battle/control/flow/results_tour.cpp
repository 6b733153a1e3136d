// The camera tour of the results: a shot of where the last soldier died, then rounds of
// about 12 seconds over each division still standing, each with an end text.

#include "battle/control/flow/results_tour.h"

#include "battle/control/hud/battle_hud.h"
#include "battle/control/camera/camara.h"
#include "battle/control/hud/markers.h"
#include "battle/sim/soldados.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/waits.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "store/preference_keys.h"

namespace {

using control::battle_hud;

constexpr float tour_camera_height = 0.75f;
constexpr float tour_camera_back = 5.0f;
constexpr float tour_pitch = 10.0f;

int stored(const plat::prefs_store* p, const pref::int_key& key) { return p != nullptr ? pref::read(*p, key) : key.fallback; }

void set_banner_text(battle_hud& h, const std::string& texto) {
    if (plat::text* t = h.infovs.get()) t->set_content(texto);
}

// The camera 5 units back from `punto`, looking along +z tilted down, 0.75 over the ground.
void look_at_point(soldados& b, plat::vec3 punto) {
    camara* c = b.playero;
    if (c == nullptr || c->camera == nullptr) return;
    b.posyc = tour_camera_height;
    const plat::quat giro = plat::euler_degrees({tour_pitch, 0.0f, 0.0f});
    const plat::vec3 f = giro * plat::world_forward;
    const float suelo = control::ground_of(b, punto.x, punto.z);
    c->camararotacionbuena = giro;
    c->camaraposicionbuena = {punto.x - tour_camera_back * f.x, suelo + b.posyc, punto.z - tour_camera_back * f.z};
    c->camera->transform().set_rotation(giro);
    c->place_camera();
}

plat::task<> hold_still(soldados& b) {
    b.startMoving = true;
    co_await plat::wait_seconds(1.0);
    b.startMoving = false;
}

void fade_black(soldados& b, battle_hud& h, bool fadeAway) {
    if (plat::image* negro = h.negroimg.get()) b.FadeImage2(fadeAway, *negro);
}

void banner_leaves(battle_hud& h) {
    plat::scene_object* banner = h.engine().find_object("imagencarga2");
    if (banner == nullptr) return;
    if (auto* a = banner->get_component<plat::animator>()) {
        a->play("imagencargaofflineoff");
    } else {
        banner->set_active(false);
    }
}

bool gana(const soldados& b) { return b.ganador != -1; }

// On the first text after a win the tour opens the ranking panel (online) or the
// unlock dialog, once.
void offer_panel(soldados& b) {
    if (!gana(b) || b.seveonline || b.botestadisticas || b.dialogoapc) return;
    if (b.partidaonline) {
        b.inicio_online();
    } else if (b.dialogoactivo) {
        b.verdialogo();
    }
}

void show_end_text(soldados& b, battle_hud& h) {
    if (b.botestadisticas) return;
    if (!b.sevedialogo && !b.seveonline) control::set_shown(h.infointro, true);
    if (b.fintxtcon == 0) offer_panel(b);
    set_banner_text(h, control::end_text(b.fintxtcon, gana(b), b.prefs));
    b.fintxtcon = (b.fintxtcon + 1) % control::end_text_count;
}

plat::routine fincamara(soldados& b, plat::handle<battle_hud> hud) {
    while (true) {
        if (battle_hud* h = hud.get()) fade_black(b, *h, true);
        co_await plat::wait_seconds(5.0);
        if (battle_hud* h = hud.get()) {
            if (control::shown(plat::handle<plat::scene_object>(h->engine().find_object("imagencarga2")))) banner_leaves(*h);
        }
        co_await plat::wait_seconds(5.0);
        if (battle_hud* h = hud.get()) fade_black(b, *h, false);
        co_await plat::wait_seconds(1.0);
        b.xult = control::next_tour_division(b, b.xult);
        battle_hud* h = hud.get();
        if (h == nullptr) co_return;
        show_end_text(b, *h);
        if (b.xult < 0) co_return;
        const sim::vec3 centro = b.divisioneslista[b.xult].puntomedio / static_cast<float>(soldados::escala);
        look_at_point(b, {centro.x, centro.y, centro.z});
        auto quieta = hold_still(b);
        co_await quieta;
    }
}

plat::routine salirescribirf(soldados& b, plat::handle<battle_hud> hud) {
    co_await plat::wait_seconds(1.0);
    battle_hud* h = hud.get();
    if (h == nullptr) co_return;
    control::set_shown(h->infointro, true);
    look_at_point(b, {b.posultmuerto.x, b.posultmuerto.y, b.posultmuerto.z});
    auto quieta = hold_still(b);
    co_await quieta;
    b.fincamara_cor = hud->start_routine(fincamara(b, hud));
}

}  // namespace

namespace control {

std::string end_text(int fintxtcon, bool gana, const plat::prefs_store* prefs) {
    switch (fintxtcon) {
        case 0: return gana ? "Rival soldiers flee like cowards" : "Your soldiers flee like cowards";
        case 1: return "You have won " + std::to_string(stored(prefs, pref::anadiroro)) + " gold";
        case 2: return std::to_string(stored(prefs, pref::fraccion)) + " victories achieved";
        case 3: return std::to_string(stored(prefs, pref::vic)) + " consecutive wins";
        case 4: return "Record " + std::to_string(stored(prefs, pref::vicrec)) + " consecutive wins";
        default: return gana ? "YOU WIN" : "YOU LOST";
    }
}

int next_tour_division(const soldados& b, int xult) {
    const int n = static_cast<int>(b.divisioneslista.size());
    for (int k = 1; k <= n; ++k) {
        const int i = ((xult < 0 ? -1 : xult) + k) % n;
        if (b.divisioneslista[i].soldados > 0) return i;
    }
    return -2;
}

void start_results_tour(soldados& b, battle_hud& h) {
    h.start_routine(salirescribirf(b, plat::handle<battle_hud>(h)));
}

}  // namespace control
