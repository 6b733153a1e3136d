// The camera tour of the results: a shot of where the last soldier died, then rounds of
// about 12 seconds over each division still standing, each with an end text.

#include "battle/control/flow/results_tour.h"

#include "battle/control/hud/battle_hud.h"
#include "battle/control/hud/imagencargaoffline.h"
#include "battle/control/camera/camara.h"
#include "battle/control/hud/markers.h"
#include "battle/control/flow/battle_flow.h"
#include "battle/sim/soldados.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/waits.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "profile/preference_keys.h"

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
void look_at_point(control::battle_flow& f, plat::vec3 punto) {
    camara* c = f.playero;
    if (c == nullptr || c->camera == nullptr) return;
    c->posyc = tour_camera_height;
    const plat::quat giro = plat::euler_degrees({tour_pitch, 0.0f, 0.0f});
    const plat::vec3 delante = giro * plat::world_forward;
    // The ground is sampled under the point, not under the camera, and punto.y is not used. At a
    // pitch of 10 degrees delante has no x part and about 0.98 in z, so the camera stands about
    // 4.9 units back.
    const float suelo = control::ground_of(f, punto.x, punto.z);
    c->camararotacionbuena = giro;
    c->camaraposicionbuena = {punto.x - tour_camera_back * delante.x, suelo + c->posyc,
                              punto.z - tour_camera_back * delante.z};
    c->camera->transform().set_rotation(giro);
    c->place_camera();
}

// The crowd takes the tour's camera as moving for a second, so its bands follow it.
plat::task<> hold_still(control::battle_flow& f) {
    if (f.playero != nullptr) f.playero->startMoving = true;
    co_await plat::wait_seconds(1.0);
    // Checked again because the pointer may have changed during the wait.
    if (f.playero != nullptr) f.playero->startMoving = false;
}

void fade_black(control::battle_flow& f, battle_hud& h, bool fadeAway) {
    if (plat::image* negro = h.negroimg.get()) f.FadeImage2(fadeAway, *negro);
}

// Prefers the banner's own way out: its animation, then its component's desactivar, and plain
// hiding only when it has neither.
void banner_leaves(battle_hud& h) {
    plat::scene_object* banner = h.engine().find_object("imagencarga2");
    if (banner == nullptr) return;
    if (auto* a = banner->get_component<plat::animator>()) {
        a->play("imagencargaofflineoff");
    } else if (auto* fin = banner->get_component<control::imagencargaoffline>()) {
        fin->desactivar();
    } else {
        banner->set_active(false);
    }
}

bool gana(const control::battle_flow& f) { return f.ganador != -1; }

// On the first text after a win the tour opens the ranking panel (online) or the
// unlock dialog, once.
void offer_panel(control::battle_flow& f) {
    // dialogoapc is set whenever the dialog or the ranking is closed, and opening one panel closes
    // the others, so one opening is enough to stop further offers. When verdialogo finds no
    // candidates it returns before that, and the question comes up again at the next text 0.
    if (!gana(f) || f.seveonline || f.botestadisticas || f.dialogoapc) return;
    if (f.session.partidaonline) {
        f.inicio_online();
    } else if (f.dialogoactivo) {
        f.verdialogo();
    }
}

void show_end_text(control::battle_flow& f, battle_hud& h) {
    // The counter stands still while the statistics are open, so the texts resume where they
    // stopped.
    if (f.botestadisticas) return;
    // The banner is shown before offer_panel runs, because verdialogo hides it again when the
    // dialog opens.
    if (!f.sevedialogo && !f.seveonline) control::set_shown(h.infointro, true);
    if (f.fintxtcon == 0) offer_panel(f);
    set_banner_text(h, control::end_text(f.fintxtcon, gana(f), f.prefs));
    f.fintxtcon = (f.fintxtcon + 1) % control::end_text_count;
}

// One round waits 5 + 5 + 1 seconds and then 1 more in hold_still, 12 in all. The black cover is
// given true as a shot begins and false a second before the camera moves to the next. The HUD
// handle is resolved anew after the waits, since the HUD may have gone meanwhile.
plat::routine fincamara(control::battle_flow& f, plat::handle<battle_hud> hud) {
    while (true) {
        if (battle_hud* h = hud.get()) fade_black(f, *h, true);
        co_await plat::wait_seconds(5.0);
        if (battle_hud* h = hud.get()) {
            if (control::shown(plat::handle<plat::scene_object>(h->engine().find_object("imagencarga2")))) banner_leaves(*h);
        }
        co_await plat::wait_seconds(5.0);
        if (battle_hud* h = hud.get()) fade_black(f, *h, false);
        co_await plat::wait_seconds(1.0);
        // Chosen after the waits, so a division that lost its last soldier during the shot is not
        // picked.
        f.xult = control::next_tour_division(f.b, f.xult);
        battle_hud* h = hud.get();
        if (h == nullptr) co_return;
        show_end_text(f, *h);
        // The text above is still shown in the last round; a negative index must not reach the
        // list below.
        if (f.xult < 0) co_return;
        // puntomedio is held in simulation units, escala of them to one world unit.
        const sim::vec3 centro = f.b.divisioneslista[f.xult].puntomedio / static_cast<float>(soldados::escala);
        look_at_point(f, {centro.x, centro.y, centro.z});
        auto quieta = hold_still(f);
        co_await quieta;
    }
}

plat::routine salirescribirf(control::battle_flow& f, plat::handle<battle_hud> hud) {
    co_await plat::wait_seconds(1.0);
    battle_hud* h = hud.get();
    if (h == nullptr) co_return;
    control::set_shown(h->infointro, true);
    look_at_point(f, {f.b.posultmuerto.x, f.b.posultmuerto.y, f.b.posultmuerto.z});
    auto quieta = hold_still(f);
    co_await quieta;
    f.fincamara_cor = hud->start_routine(fincamara(f, hud));
}

}  // namespace

namespace control {

// Texts 0 and 5 depend on the result, the others on stored figures. A number outside 0 to 4 falls
// to the final result.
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
        // With 4 divisions and xult 2 the order is 3, 0, 1, 2: the current division comes last and
        // is returned again if it alone still stands. A negative xult counts as -1, so the search
        // starts at 0. An empty list never enters the loop, which keeps the modulo from dividing
        // by zero.
        const int i = ((xult < 0 ? -1 : xult) + k) % n;
        if (b.divisioneslista[i].soldados > 0) return i;
    }
    return -2;
}

void start_results_tour(control::battle_flow& f, battle_hud& h) {
    h.start_routine(salirescribirf(f, plat::handle<battle_hud>(h)));
}

}  // namespace control
