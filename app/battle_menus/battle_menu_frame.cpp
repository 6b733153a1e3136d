/*
 * Lays out the frame shared by the battle menus, slides its cover away and gives the click
 * feedback and the way out. lay_out multiplies scales and positions already in place, so a second
 * run on the same objects would compound them. start reads the settings and finds the audio source
 * that sonvib uses later.
 */
#include "app/battle_menus/battle_menu_frame.h"

#include <algorithm>

#include "app/shell/tienda.h"
#include "platform/core/engine.h"
#include "platform/core/waits.h"
#include "platform/device/vibration.h"
#include "platform/render/screen.h"
#include "profile/preference_keys.h"

namespace {

constexpr float menu_column = 600.0f;  // the tabs' column, in 1080-high units
constexpr float content_reference_width = 1524.0f;

plat::routine slide_cover(plat::component& dueno, plat::handle<plat::scene_object> cubierta) {
    float i = 0.0f;
    const float ancho = static_cast<float>(plat::screen::width());
    while (i < 1.0f) {
        const float dt = dueno.engine().time().delta_time();
        // The step shrinks with the distance left, but never below dt / 8. That floor takes over
        // in the last 1/64 of the way and ends the slide, which would otherwise only creep towards
        // 1.
        i = std::min(i + std::max((1.0f - i) * 8.0f * dt, dt / 8.0f), 1.0f);
        plat::scene_object* o = cubierta.get();
        // The cover is looked up anew each frame, as it may be destroyed while the routine waits.
        if (o == nullptr) co_return;
        if (auto* r = o->get_component<plat::rect_transform>()) r->set_offset_min({i * ancho, r->offset_min().y});
        co_await plat::next_frame{};
    }
    if (plat::scene_object* o = cubierta.get()) o->set_active(false);
}

void scale_by(plat::rect_transform* r, float s) {
    if (r != nullptr) r->object().transform().set_local_scale(plat::vec3(s));
}

}  // namespace

tienda* app_manager_of(const plat::component& c) { return tienda_of(c.engine()); }

float battle_menu_frame::lay_out(float& c) {
    const float ancho = static_cast<float>(plat::screen::width());
    const float alto = static_cast<float>(plat::screen::height());
    // The larger ratio wins: a 2160 by 1080 screen gives about 2.47 from its height, not 2.11 from
    // its width.
    const float s0 = std::max(alto / 438.0f, ancho / 1024.0f);
    c = alto / 1080.0f;
    if (plat::scene_object* f = imagenfondo.get()) f->transform().set_local_scale(f->transform().local_scale() * s0);
    if (plat::scene_object* s = salir.get()) {
        s->transform().set_local_scale(plat::vec3(1.5f * c));
        if (auto* r = s->get_component<plat::rect_transform>()) r->set_anchored_position({-102.0f * ancho / 2160.0f, -102.0f * c});
    }
    for (plat::rect_transform* r : {menu.get(), separador.get()}) {
        if (r == nullptr) continue;
        scale_by(r, c);
        r->set_anchored_position(r->anchored_position() * c);
    }
    float k = 1.0f;
    if (plat::rect_transform* r = contenido.get()) {
        scale_by(r, c);
        const float antes = r->size().x;
        // The width is in units before scaling, hence the division by c: 2160 by 1080 and 1440 by
        // 720 both give 1560, and k is then about 1.02.
        r->set_width((ancho - menu_column * c) / c);
        const float cambio = r->size().x - antes;
        // Moving by half the change in width keeps the left edge in place when the pivot is
        // centred; the result is then scaled to screen units.
        r->set_anchored_position({(r->anchored_position().x + cambio / 2.0f) * c, r->anchored_position().y * c});
        k = r->size().x / content_reference_width;
    }
    scale_by(objescalar1.get(), k);
    return k;
}

void battle_menu_frame::start(plat::component& dueno) {
    // Without a store both switches keep the values they already had.
    if (prefs != nullptr) {
        sonidos = pref::read(*prefs, pref::sonidos) != 0;
        vibracion = pref::read(*prefs, pref::vibracion) != 0;
    }
    source = dueno.object().get_component<plat::audio_source>();
    dueno.start_routine(slide_cover(dueno, fondonegro));
}

void battle_menu_frame::sonvib() const {
    if (sonidos) {
        if (plat::audio_source* s = source.get()) s->play_one_shot(yesSound, 1.0f);
    }
    if (vibracion) plat::device::vibrate();
}

void battle_menu_frame::salir_escena(plat::component& dueno) const {
    sonvib();
    // Without an app manager the button still clicks and vibrates, but no scene is loaded.
    if (tienda* t = app_manager_of(dueno)) t->cargarescena1();
}

int battle_menu_frame::victorias() const { return prefs != nullptr ? pref::read(*prefs, pref::fraccion) : 0; }
