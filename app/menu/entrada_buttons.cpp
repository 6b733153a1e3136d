/*
 * Answers the main menu's buttons: help box, settings panel, sharing, quitting and the start of a
 * game. The settings live twice, in members such as sonidos and vibracion that the menu reads
 * directly and in the preferences, and each change handler updates and saves them. Starting a game
 * takes two steps: cargarpartida remembers the mode and shows the tutorial, then cargarpartida2
 * loads the scene for that mode. Sharing and the tutorial picture finish later, through a routine
 * and a load callback.
 */
#include <string>

#include "app/menu/entrada.h"
#include "app/menu/menu_objects.h"
#include "app/menu/menu_motion.h"
#include "app/menu/menu_texts.h"
#include "app/shell/tienda.h"
#include "app/troop_unlocks.h"
#include "content/content_keys.h"
#include "platform/core/engine.h"
#include "platform/core/waits.h"
#include "platform/device/app_quit.h"
#include "platform/device/share.h"
#include "platform/device/vibration.h"
#include "platform/prefs/prefs_store.h"
#include "profile/preference_keys.h"

namespace {

constexpr float help_box_scale = 0.8f;
constexpr float panel_divisor = 10.0f;

using menu_objects::show;

// A destroyed object counts as not shown. Only the object's own flag is read, not its parents'.
bool shown(const plat::handle<plat::scene_object>& o) {
    const plat::scene_object* p = o.get();
    return p != nullptr && p->active_self();
}

void hide_named(const plat::engine& e, const char* name) {
    if (plat::scene_object* o = e.find_object(name, true)) o->set_active(false);
}

}  // namespace

void entrada::click_and_vibrate() {
    if (sonidos) {
        if (plat::audio_source* s = sourceclick.get()) s->play_one_shot(yesSound);
    }
    if (vibracion) plat::device::vibrate();
}

// Fills the help box for one message number and slides it in. The facts come from the army count
// kept by refresh_count, the preferences and the unlocks; where a source is null, its facts keep
// their defaults.
void entrada::ayuda_info(int mensaje) {
    show(configuracion, false);
    plat::scene_object* caja = ayuda1.get();
    if (caja == nullptr) return;
    auto* r = caja->get_component<plat::rect_transform>();
    const float ancho = mensaje == 0 ? 1200.0f : 900.0f;
    r->set_width(ancho);
    // Half the width to the left, then scaled: message 0 is 1200 wide and lands at (-480, 184)
    // times auypm, the others at (-360, 184).
    r->set_anchored_position(plat::vec2(-ancho / 2.0f, 230.0f) * help_box_scale * auypm);
    // Only messages 1 to 4 give their own click; customizearmy opens message 0 and does its own.
    if (mensaje >= 1 && mensaje <= 4) click_and_vibrate();
    menu_texts::help_facts datos;
    datos.divisions = contsoldaux;
    if (prefs != nullptr) {
        datos.gold = pref::read(*prefs, pref::gold);
        datos.victorias = pref::read(*prefs, pref::fraccion);
    }
    if (desbloqueos != nullptr) {
        datos.locked = desbloqueos->totalbloqueados;
        datos.affordable = desbloqueos->totalcompraoro;
    }
    if (plat::text* t = ayuda_text.get()) t->set_content(menu_texts::help_text(mensaje, datos));
    start_routine(menu_motion::slide_down(*this, ayuda1, panel_divisor, auypm));
}

void entrada::ayudaquitar() {
    click_and_vibrate();
    show(ayuda1, false);
}

// Loads the stored settings into the controls and then shows the panel. With the panel already
// open it does nothing more than close the help and click, so a name being typed is not
// overwritten.
void entrada::verconfiguracion() {
    show(ayuda1, false);
    click_and_vibrate();
    if (shown(configuracion) || prefs == nullptr) return;
    if (plat::input_field* n = nombreusuario.get()) n->set_text(pref::read(*prefs, pref::nombreusuario));
    if (plat::slider* c = calidad.get()) {
        // Removed before the value is set, so that setting it does not save it back, and so that
        // listeners do not pile up with each opening.
        c->remove_all_listeners();
        c->set_value(pref::read(*prefs, pref::calidad));
        c->add_listener([this](float) { cambiarcalidad(); });
    }
    // Set before the listeners come, so opening the panel switches nothing.
    plat::toggle* sonido = sonidoconf.get();
    plat::toggle* vibrar = vibracionconf.get();
    if (sonido != nullptr && vibrar != nullptr) {
        sonido->remove_all_listeners();
        vibrar->remove_all_listeners();
        sonido->set_is_on(sonidos);
        vibrar->set_is_on(vibracion);
        sonido->add_listener([this](bool) { cambiarsonido(); });
        vibrar->add_listener([this](bool) { cambiarvibrar(); });
    }
    show(configuracion, true);
}

void entrada::quitarconfiguracion() {
    click_and_vibrate();
    show(configuracion, false);
}

// Flips the member and ignores the toggle's own value. The two agree only because verconfiguracion
// sets the toggle from the member before it adds the listener. Without preferences the change
// lasts in memory alone and tienda is not told.
void entrada::cambiarsonido() {
    sonidos = !sonidos;
    if (prefs == nullptr) return;
    pref::write(*prefs, pref::sonidos, sonidos ? 1 : 0);
    prefs->save();
    if (tienda* t = app_manager()) t->sonidof();
}

// Flips the member in the same way as cambiarsonido, so the toggle must start out equal to it.
void entrada::cambiarvibrar() {
    vibracion = !vibracion;
    if (prefs == nullptr) return;
    pref::write(*prefs, pref::vibracion, vibracion ? 1 : 0);
    prefs->save();
}

void entrada::cambiarcalidad() {
    const plat::slider* c = calidad.get();
    if (c == nullptr || prefs == nullptr) return;
    pref::write(*prefs, pref::calidad, c->value());
    prefs->save();
}

// Taps are ignored until the running share has ended.
void entrada::ShareText() {
    if (!isProcessing) start_routine(share_routine());
}

plat::routine entrada::share_routine() {
    isProcessing = true;
    // Cleared before the share sheet opens, so the wait below ends only when isFocus is set again
    // afterwards.
    isFocus = false;
    plat::device::share({"text/plain", "Play Ormgard Online on your phone",
                         "Get Ormgard Online game from this link: " + store_link, "Share Ormgard online"});
    co_await plat::wait_until([this] { return isFocus; });
    isProcessing = false;
}

void entrada::botonsalir() { plat::device::request_quit(); }

void entrada::exitb() { plat::device::request_quit(); }

void entrada::quitaraplicacion() { plat::device::request_quit(); }

// The load can outlive the menu, so the callback holds a handle and gives up if the menu is gone
// or the load failed.
void entrada::cargarvideo() {
    const plat::handle<entrada> yo(*this);
    engine().content().load<plat::sprite>(content::tutorial_video_key).on_completed([yo](const auto& carga) {
        entrada* e = yo.get();
        if (e == nullptr || !carga.succeeded()) return;
        // The member keeps the loaded picture, and the image on screen shares it.
        e->video_clip_ = carga.value();
        if (plat::image* v = e->video.get()) v->set_sprite(e->video_clip_.shared());
    });
}

// tipop 0 means a game that is not multiplayer, any other value a multiplayer one. The choice
// waits in multiplayer until cargarpartida2 reads it.
void entrada::cargarpartida(int tipop) {
    if (!finintro) return;
    multiplayer = tipop != 0;
    for (const auto& o : {ayuda1, nuevooro, novedades}) show(o, false);
    click_and_vibrate();
    show(infoestado, false);
    for (const char* nombre : {"battle", "titulo", "barraa", "objetos"}) hide_named(engine(), nombre);
    if (plat::text* t = titulo4.get()) t->object().set_active(false);
    show(tutorial, true);
    show(finelegi2, false);
    show(sharebutton, false);
    for (const char* nombre : {"bconfiguracion", "bayuda"}) hide_named(engine(), nombre);
}

// Must follow cargarpartida, which sets the mode used here to pick the scene.
void entrada::cargarpartida2() {
    click_and_vibrate();
    hide_named(engine(), "battle2");
    tienda* t = app_manager();
    if (t == nullptr) return;
    if (multiplayer) {
        t->cargarescena3();
    } else {
        t->cargarescena4();
    }
}
