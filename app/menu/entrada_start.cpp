/*
 * Runs the main menu's opening, from reading the stored settings to setting finintro. start() puts
 * the stored data in order through validar(), which also queues the daily gold, then launches a
 * chain of routines: the logo fades in, the cover fades out, pending gold is paid, and the news
 * panel appears if its version is new. Each routine starts the next, and paso tells the two fades
 * how far the opening has got. When the gold or the news panel is on screen, the chain waits for
 * the click that closes it.
 */
#include <algorithm>
#include <ctime>
#include <string>

#include "app/army_normalisation.h"
#include "app/menu/daily_gold.h"
#include "app/menu/entrada.h"
#include "app/menu/menu_motion.h"
#include "app/menu/menu_objects.h"
#include "app/menu/menu_texts.h"
#include "app/ranking/ranking_texts.h"
#include "app/shell/tienda.h"
#include "app/troop_unlocks.h"
#include "content/content_keys.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/waits.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "profile/preference_keys.h"

namespace {

constexpr int gold_cap = 99999;
constexpr int upgraded_store_wins = 4;
constexpr int upgraded_stage_wins = 20;
constexpr int upgraded_stage_limit = 100;
// Compared for equality with the stored version, so a new value here makes the news panel appear
// again for stores that hold the old one.
constexpr const char* news_version = "10.1";
// A frame of 0.4 s counts as 0.1, so one slow frame cannot jump through the cover's fade.
constexpr float frame_time_limit = 0.1f;
constexpr float logo_step = 0.1f;  // a frame, however long
constexpr float panel_divisor = 10.0f;

using menu_objects::restart;
using menu_objects::set_text;
using menu_objects::show;

}  // namespace

tienda* entrada::app_manager() const { return tienda_of(engine()); }

void entrada::start() {
    if (tienda* t = app_manager()) t->entra = this;
    // A battle's networking object is not to outlive it.
    if (plat::scene_object* relay = engine().find_object("relay", true)) engine().destroy(*relay);
    load_settings();
    if (prefs != nullptr) {
        set_text(titulo4, menu_texts::title_line(pref::read(*prefs, pref::fraccion), pref::read(*prefs, pref::vic),
                                                 pref::read(*prefs, pref::vicrec)));
    }
    escalar();
    validar();
    // The callback holds a handle instead of `this`: a focus event that arrives after the menu is
    // gone gets null and does nothing.
    const plat::handle<entrada> yo(*this);
    focus_listener_ = plat::device::on_focus_regained([yo] {
        if (entrada* e = yo.get()) e->isFocus = true;
    });
    start_routine(cambiarcolor());
    cargarvideo();
}

void entrada::on_destroy() {
    plat::device::remove_focus_listener(focus_listener_);
    // Only this menu's own loads go; the app manager's and the transition's stay.
    video_clip_.release();
    // Another menu may have registered itself meanwhile, so the pointer is cleared only while it
    // still names this one.
    if (tienda* t = app_manager(); t != nullptr && t->entra == this) t->entra = nullptr;
}

void entrada::update() {
    if (toques != nullptr && toques->back_pressed()) exitb();
}

void entrada::load_settings() {
    if (prefs == nullptr) return;
    vibracion = pref::read(*prefs, pref::vibracion) != 0;
    sonidos = pref::read(*prefs, pref::sonidos) != 0;
}

// Returns at once without a store. The gold label is filled before the daily bonus is queued, so
// it shows the balance without it; anadiroro() refreshes the label once the bonus is paid.
void entrada::validar() {
    if (prefs == nullptr) return;
    army_status_hooks hooks;
    hooks.cambiar_rey = [this](int fraccion) { cambiar_rey(fraccion); };
    hooks.show_count = [this](std::string_view texto) { set_text(infoestado_text, std::string(texto)); };
    contsoldaux = normalise_stored_army(*prefs, plat::random::app(), hooks).contsoldaux;
    show_gold();
    pay_daily_gold();
    // Cuts the stored balance alone, for example 120000 to 99999. The day's bonus is still waiting
    // in the anadiroro preference and is not part of it.
    if (pref::read(*prefs, pref::gold) > gold_cap) pref::write(*prefs, pref::gold, gold_cap);
    prefs->save();
    const std::string nombre = pref::read(*prefs, pref::nombreusuario);
    cambiar_nombreplayer(nombre.empty() ? pref::read(*prefs, pref::dbuser) : nombre);
    nombrelevel = menu_texts::rank_title(pref::read(*prefs, pref::fraccion));
    set_text(infoestadolevel_text, nombrelevel);
}

// Relies on validar() having checked prefs, and leaves the saving to it.
void entrada::pay_daily_gold() {
    const int victorias = pref::read(*prefs, pref::fraccion);
    const daily_gold::outcome hoy = daily_gold::bonus(pref::read(*prefs, pref::date), pref::read(*prefs, pref::dateyear),
                                                      daily_gold::read_local(std::time(nullptr)));
    // A store that played before the daily gold knew it starts its campaign further on.
    if (hoy.first_start && victorias > upgraded_store_wins) {
        if (pref::read(*prefs, pref::stage) == 0 && victorias > upgraded_stage_wins) {
            // Half the wins, at most 100: 21 wins give stage 10, 50 give 25 and 250 give 100. A
            // stage other than zero is kept.
            pref::write(*prefs, pref::stage, std::min(victorias / 2, upgraded_stage_limit));
        }
        // Read later by anadiroro(), which then calls actualizardatos() on the unlocks. Stores
        // with 5 to 20 wins get this flag too, but no new stage.
        pref::write(*prefs, pref::actualizardatos, 1);
    }
    pref::write(*prefs, pref::date, hoy.date);
    pref::write(*prefs, pref::dateyear, hoy.year);
    // Added to what is pending, not written over it, so a bonus left by a run that ended before
    // the payment is kept.
    pref::write(*prefs, pref::anadiroro, pref::read(*prefs, pref::anadiroro) + hoy.bonus);
}

void entrada::show_gold() {
    if (prefs != nullptr) set_text(infoestadooro_text, std::to_string(pref::read(*prefs, pref::gold)));
}

void entrada::cambiar_nombreplayer(const std::string& s) { set_text(infoestadonombre_text, ranking_text::player_label(s)); }

void entrada::count_locks() {
    if (desbloqueos == nullptr) return;
    desbloqueos->contador_bloqueados();
    set_text(infoestadoblo_text, std::to_string(desbloqueos->totalbloqueados));
    // With nothing to buy the number is emptied and its whole strip hidden, so no zero is
    // displayed.
    const bool asequibles = desbloqueos->totalcompraoro > 0;
    set_text(infoestadocompraoro_text, asequibles ? std::to_string(desbloqueos->totalcompraoro) : "");
    show(infoestadocompraoro, asequibles);
}

void entrada::actualizar_infoestado_blo() {
    count_locks();
    restart(efectoquitarblo);
}

// With paso at 0 this waits a second, fades the logo in, readies the menu behind the cover and
// starts cambiarcolor2(). At any other value it just repeats the logo's fade.
plat::routine entrada::cambiarcolor() {
    if (paso == 0) co_await plat::wait_seconds(1.0);
    float a = 0.0f;
    while (a <= 1.0f) {
        if (plat::image* img = logokaldrinimg.get()) img->set_alpha(a);
        a += logo_step;
        co_await plat::next_frame{};
    }
    // Adding 0.1f again and again need not land exactly on 1, so the full alpha is set outright.
    if (plat::image* img = logokaldrinimg.get()) img->set_alpha(1.0f);
    if (paso != 0) co_return;
    paso = 1;
    count_locks();
    show(finelegi2, true);
    show(sharebutton, true);
    paso = 2;
    start_routine(cambiarcolor2());
}

plat::routine entrada::cambiarcolor2() {
    float a = 1.0f;
    while (a >= 0.0f) {
        if (plat::image* img = entrada1img.get()) img->set_alpha(a);
        a -= std::min(engine().time().delta_time(), frame_time_limit);
        co_await plat::next_frame{};
    }
    // Only a run that finds paso at 2 goes on to the status panel; any other moves paso up by one
    // and stops.
    if (paso != 2) {
        ++paso;
        co_return;
    }
    show(entrada1, false);
    start_routine(menu_motion::pop_in(*this, infoestado));
    // As long as pop_in's motion, so the gold follows when the status panel has reached its size.
    co_await plat::wait_seconds(0.5);
    start_routine(anadiroro());
    paso = 3;
}

void entrada::anadiroro_funcion() { start_routine(anadiroro()); }

plat::routine entrada::anadiroro() {
    co_await plat::wait_seconds(0.5);
    if (prefs == nullptr) co_return;
    if (pref::read(*prefs, pref::actualizardatos) == 1 && desbloqueos != nullptr) desbloqueos->actualizardatos();
    const int p = pref::read(*prefs, pref::anadiroro);
    if (p <= 0) {
        // No gold panel means no click to wait for, so the news comes next directly.
        start_routine(ver_novedades());
        co_return;
    }
    std::string mas = "+";
    mas += std::to_string(p);
    set_text(nuevooro_texto, mas);
    start_routine(menu_motion::slide_down(*this, nuevooro, panel_divisor, auypm));
    // The gold is credited here, not by the panel's button. With 300 stored and 50 pending, 350
    // and 0 are written before a single save, so running the routine again does not pay twice.
    pref::write(*prefs, pref::gold, pref::read(*prefs, pref::gold) + p);
    pref::write(*prefs, pref::anadiroro, 0);
    prefs->save();
    co_await plat::wait_seconds(1.0);
    if (sonidos) {
        if (plat::audio_source* s = sourceclick.get()) s->play_one_shot(goldnuevo);
    }
    show_gold();
    restart(efectoponeroro);
}

plat::routine entrada::ver_novedades() {
    co_await plat::wait_seconds(0.5);
    if (prefs == nullptr) co_return;
    if (pref::read(*prefs, pref::version) == news_version) {
        finintro = true;
        co_return;
    }
    start_routine(menu_motion::slide_down(*this, novedades, panel_divisor, auypm));
    // Recorded as the panel opens, so quitting with it on screen does not bring the same news
    // back.
    pref::write(*prefs, pref::version, news_version);
    prefs->save();
    co_await plat::wait_seconds(1.0);
}

void entrada::nuevooro_desactivar() {
    click_and_vibrate();
    show(nuevooro, false);
    // Resumes the opening after a payment, since anadiroro() ends without starting the news in
    // that case.
    start_routine(ver_novedades());
}

void entrada::novedades_desactivar() {
    click_and_vibrate();
    show(novedades, false);
    finintro = true;
}
