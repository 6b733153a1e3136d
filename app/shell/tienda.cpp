/*
 * Runs the start-up and the menu music as routines spread over frames. start() grows the circle,
 * then the consent step and a time-out run side by side; both end in empezarintro(), where
 * `esperacarga` lets the first through and turns the other away. shrink_circle() then brings on
 * the music and the intro. sonidof() and quitarsonido() share `fundido_`, so each stops a running
 * fade before it sets the music anew.
 */
#include "app/shell/tienda.h"

#include <algorithm>
#include <memory>

#include "app/shell/advert_consent.h"
#include "platform/device/consent_service.h"
#include "app/shell/escenaintro.h"
#include "platform/core/engine.h"
#include "platform/core/waits.h"
#include "platform/render/screen.h"
#include "profile/preference_keys.h"

namespace {

constexpr float music_volume = 0.2f;
constexpr float music_fade_per_second = 0.25f;
constexpr float circle_growth_per_second = 4.0f;
constexpr float circle_step_limit = 0.1f;
constexpr double circle_wait = 1.0;
constexpr double consent_time_limit = 15.0;

}  // namespace

void tienda::awake() { engine().keep_across_loads(object()); }

void tienda::start() {
    audioData = object().get_component<plat::audio_source>();
    if (plat::scene_object* l = loadingini.get()) {
        l->transform().set_local_scale(plat::vec3(static_cast<float>(plat::screen::height()) / 1000.0f));
    }
    // A consent given in an earlier run holds until this run's consent step has answered.
    anuncios = consentimiento != nullptr && consentimiento->consentimiento != nullptr &&
               consentimiento->consentimiento->can_request_ads();
    arranque_ = start_routine(grow_circle());
}

void tienda::size_circle(float size) {
    if (plat::scene_object* c = circulo.get()) c->transform().set_local_scale(plat::vec3(size));
}

plat::routine tienda::grow_circle() {
    size_circle(0.0f);
    co_await plat::wait_seconds(circle_wait);
    float size = 0.0f;
    while (size < 1.0f) {
        // The limit of 0.1 applies below 40 frames a second, so one long frame can't make the
        // circle jump. At 60 frames a second a step is about 0.067 and the growth takes 0.25
        // seconds.
        size = std::min(size + std::min(circle_growth_per_second * engine().time().delta_time(), circle_step_limit), 1.0f);
        size_circle(size);
        co_await plat::next_frame{};
    }
    // The time-out starts before GatherConsent(), which finishes inside the call when there is no
    // consent service; the timer then wakes to find `esperacarga` set and does nothing.
    espera_ = start_routine(consent_time_out());
    GatherConsent();
}

plat::routine tienda::consent_time_out() {
    co_await plat::wait_seconds(consent_time_limit);
    if (!esperacarga) empezarintro();
}

void tienda::empezarintro() {
    if (esperacarga) return;
    esperacarga = true;
    arranque_ = start_routine(shrink_circle());
}

plat::routine tienda::shrink_circle() {
    co_await plat::wait_seconds(circle_wait);
    float size = 1.0f;
    size_circle(size);
    while (size > 0.0f) {
        size = std::max(size - std::min(circle_growth_per_second * engine().time().delta_time(), circle_step_limit), 0.0f);
        size_circle(size);
        co_await plat::next_frame{};
    }
    if (plat::scene_object* l = loadingini.get()) l->set_active(false);
    sonidof();
    if (escenaintro* intro = escena.get()) intro->empezar();
}

void tienda::sonidof() {
    activarsonido = false;
    // A fade left running would go on lowering the volume set below and in the end stop the music.
    fundido_.stop();
    plat::audio_source* musica = audioData.get();
    if (musica == nullptr) return;
    // Without a preferences store the music plays.
    const bool sonidos = prefs == nullptr || pref::read(*prefs, pref::sonidos) != 0;
    if (sonidos) {
        musica->play();
    } else {
        musica->stop();
    }
    musica->set_volume(music_volume);
}

void tienda::quitarsonido() {
    activarsonido = true;
    fundido_.stop();
    fundido_ = start_routine(fade_music());
}

plat::routine tienda::fade_music() {
    while (true) {
        plat::audio_source* musica = audioData.get();
        if (musica == nullptr) co_return;
        if (musica->volume() <= 0.0f) {
            musica->stop();
            co_return;
        }
        // From volume 0.2 at 0.25 a second the fade lasts about 0.8 seconds; the test above stops
        // the source one frame after the volume has run out.
        musica->set_volume(musica->volume() - music_fade_per_second * engine().time().delta_time());
        co_await plat::next_frame{};
    }
}

tienda* tienda_of(const plat::engine& e) {
    const plat::scene_object* o = e.find_object("tienda", true);
    return o != nullptr ? o->get_component<tienda>() : nullptr;
}
