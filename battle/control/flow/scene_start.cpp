#include <algorithm>

#include "battle/control/orders/battle_controls.h"
#include "battle/control/hud/battle_hud.h"
#include "battle/control/flow/results_buttons.h"
#include "battle/sim/detmath.h"
#include "battle/control/flow/battle_flow.h"
#include "battle/sim/soldados.h"
#include "platform/core/random.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/line_strip.h"
#include "platform/render/screen.h"
#include "profile/preference_keys.h"

namespace {

// Above this victory count the unlock dialog is no longer offered.
constexpr int dialog_victory_limit = 90;

constexpr const char* narration[] = {
    "Prepare for battle. An enemy army is fearlessly heading towards your troops.",
    "The battle is about to begin. The enemy is heading towards your troops to fight.",
    "The enemy has fierce and brave troops.",
    "Your enemy has well-trained and formed troops.",
    "His soldiers will do whatever it takes to defeat you.",
    "Rival soldiers will fight to the death to defeat you.",
    "Your army forms in front of the enemy and prepares for battle.",
    "Your soldiers position themselves and prepare for the fight.",
    "Manage your troops with skill and fight for victory.",
    "Demonstrate your skills and guide your troops to victory.",
};

void scale_and_place(const control::rect_ref& r, float escala, plat::vec2 en) {
    plat::rect_transform* rt = r.get();
    if (rt == nullptr) return;
    rt->transform().set_local_scale({escala, escala, 1.0f});
    rt->set_anchored_position(en);
}

void scale(const control::rect_ref& r, float escala) {
    if (plat::rect_transform* rt = r.get()) rt->transform().set_local_scale({escala, escala, 1.0f});
}

// Reference pixels times the height scale.
void lay_out_hud(control::battle_hud& h, float s) {
    scale_and_place(h.dialogo, s, plat::vec2(-250.0f, 325.0f) * s);
    scale(h.configuracion, s / 1.5f);
    scale_and_place(h.onlinebattle, s / 1.5f, plat::vec2(0.0f, 75.0f) * s);
    scale_and_place(h.pestadisticas, s, plat::vec2(0.0f, 50.0f) * s);
    for (const control::sliding_panel* p : {&h.controldivision, &h.controldivisiones, &h.botondesel}) {
        scale_and_place(p->rect, s, {-58.0f * s, 0.0f});
    }
    scale_and_place(h.ayuda1, 0.8f * s, plat::vec2(-400.0f, 230.0f) * 0.8f * s);
}

// The letterbox bars cover 90 reference pixels each, their caption sized to the screen.
void lay_out_letterbox(control::battle_hud& h, float auxpmnn, float auypmnn) {
    for (const auto& [bar, y] : {std::pair{h.cinema1, -45.0f}, std::pair{h.cinema2, 45.0f}}) {
        if (plat::rect_transform* rt = bar.get()) {
            rt->set_height(90.0f);
            rt->set_anchored_position({rt->anchored_position().x, y});
        }
    }
    if (plat::text* t = h.cinematext.get()) {
        t->set_font_size(sim::round_to_int(30.0f * std::min(auxpmnn, auypmnn)));
    }
}

// The results' buttons by the smaller screen factor, so that their row fits any screen's
// width and keeps below the panels, which grow by the height factor.
void lay_out_results_buttons(control::battle_hud& h, float s) {
    for (const control::object_ref& o : {h.branking, h.bestadistica, h.bodialogo, h.salirbuenoo}) {
        plat::rect_transform* rt = o ? o->get_component<plat::rect_transform>() : nullptr;
        if (rt != nullptr) scale_and_place(*rt, s, rt->anchored_position() * s);
    }
}

// The circle a ground pick draws, flat on the ground.
void make_pick_circle(control::battle_flow& f) {
    plat::scene* escena = f.dueno != nullptr ? f.dueno->object().scene() : nullptr;
    if (escena == nullptr) return;
    plat::scene_object& circulo = escena->create_object("circleline");
    circulo.transform().set_local_rotation(plat::euler_degrees({90.0f, 0.0f, 0.0f}));
    plat::line_strip& linea = circulo.add_component<plat::line_strip>();
    linea.alignment = plat::line_alignment::transform_z;
    linea.start_width = linea.end_width = 0.5f;
    control::battle_controls& c = f.controls();
    c.circleline = circulo;
    c.circleRenderer = linea;
}

// Sources of their own for the three loops, beside the one-shot source: the drawing's
// step and hoof loops, the HUD's music.
void start_sound(control::battle_flow& f, control::battle_hud& h) {
    const plat::handle<plat::audio_source>& propia = f.d.source;
    plat::scene_object& donde = propia ? propia->object() : h.object();
    const auto loop = [&](const std::shared_ptr<const plat::audio_clip>& clip, float volumen) {
        plat::audio_source& s = donde.add_component<plat::audio_source>();
        s.set_clip(clip);
        s.set_volume(volumen);
        s.set_loop(true);
        return plat::handle<plat::audio_source>(s);
    };
    f.d.source1 = loop(h.stepSound4, 0.0f);
    f.d.source2 = loop(h.attack1, 0.0f);
    h.source3 = loop(h.music4, 0.2f);
    for (const auto& ambiente : {f.d.source1, f.d.source2}) {
        ambiente->play();
        if (!f.d.sonidos) ambiente->pause();
    }
}

// The HUD as the screen's size wants it, its highlights and results put away, its sound
// sources made.
void set_up_hud(control::battle_flow& f, control::battle_hud& h, float ancho, float alto) {
    f.hide_formation_highlights();
    scale(h.imageninicio, std::max(alto / 438.0f, ancho / 1024.0f));
    lay_out_hud(h, f.auypmnn);
    lay_out_letterbox(h, f.auxpmnn, f.auypmnn);
    lay_out_results_buttons(h, std::min(f.auxpmnn, f.auypmnn));
    // The tutorial, drawn at its reference size, would overflow a small screen.
    if (plat::scene_object* tutorial = h.tutorial.get()) {
        scale(plat::handle<plat::rect_transform>(*tutorial->get_component<plat::rect_transform>()),
              std::min(f.auxpmnn, f.auypmnn));
    }
    for (const control::object_ref& o : {h.bestadistica, h.branking, h.bodialogo}) {
        control::set_shown(o, false);
    }
    start_sound(f, h);
}

}  // namespace

void control::battle_flow::scene_start() {
    // The intro's shot kinds are presentation: the app's generator draws them.
    b.tipointro1 = plat::random::app().range(0, 2);
    b.tipointro2 = plat::random::app().range(0, 2);
    make_pick_circle(*this);
    std::copy(std::begin(narration), std::end(narration), frasesnarracion.begin());
    anadirorowin = 150;
    anadirorolost = 20;
    b.mapagirado = false;
    mediosegundo = 0.5f;
    tresdecimas = 0.3f;
    unadecima = 0.15f;
    unsegundo = 1.0f;
    sietesegundos = 7.0f;
    dossegundos = 2.0f;
    if (prefs != nullptr) {
        // As the menus do: a player who turned vibration off there feels none in battle.
        if (pref::read(*prefs, pref::vibracion) == 0) vibracion = false;
        if (pref::read(*prefs, pref::fraccion) > dialog_victory_limit) dialogoactivo = false;
    }
    const float ancho = static_cast<float>(plat::screen::width());
    const float alto = static_cast<float>(plat::screen::height());
    auypmnn = alto / 720.0f;
    auxpmnn = ancho / 1280.0f;
    control::bind_results_buttons(*this);
    if (control::battle_hud* h = hud.get()) set_up_hud(*this, *h, ancho, alto);
}
