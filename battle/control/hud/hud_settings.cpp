/*
 * Runs the battle's settings: the small menu, the settings panel, the tutorial's opening and
 * closing, and the storing of sound, vibration and quality. A widget's listener calls a cambiar
 * method, which changes the value, saves it when there is a store, and applies it. For sound and
 * vibration, show_settings() then brings the menu labels and the panel back into step. The public
 * methods claim the touch first, so the camera leaves it alone.
 */
#include "battle/control/orders/battle_controls.h"
#include "battle/control/hud/battle_hud.h"
#include "battle/control/hud/hud_touch.h"
#include "battle/control/flow/battle_flow.h"
#include "platform/prefs/prefs_store.h"
#include "profile/preference_keys.h"

namespace {

void show_small_menu(control::battle_hud& h, bool shown) {
    control::set_shown(h.botvolumen, shown);
    control::set_shown(h.botvibrar, shown);
    control::set_shown(h.botajustes, shown);
    control::set_shown(h.botsalir, shown);
    control::set_shown(h.imagenfmenu, shown);
}

// A stored 0 switches a setting off, but any other value leaves the current one as it is; this
// never switches anything on.
void read_stored_settings(control::battle_flow& f) {
    if (f.prefs == nullptr) return;
    if (pref::read(*f.prefs, pref::sonidos) == 0) f.d.sonidos = false;
    if (pref::read(*f.prefs, pref::vibracion) == 0) f.vibracion = false;
}

// Saved at once, so the choice does not depend on how the battle ends. Without a store the change
// lasts only in memory.
void store(control::battle_flow& f, const pref::int_key& clave, bool valor) {
    if (f.prefs == nullptr) return;
    pref::write(*f.prefs, clave, valor ? 1 : 0);
    f.prefs->save();
}

void set_label(const plat::handle<plat::text>& t, const char* texto) {
    if (plat::text* label = t.get()) label->set_content(texto);
}

// The settings as the widgets show them: the menu's labels, and the panel's toggles and
// slider set without calling their listeners, which are added again afterwards.
void show_settings(control::battle_flow& f) {
    control::battle_hud* h = f.hud.get();
    if (h == nullptr) return;
    set_label(h->textovolumen, f.d.sonidos ? "SOUND ON" : "SOUND OFF");
    set_label(h->textovibrar, f.vibracion ? "VIBRATION\nON" : "VIBRATION\nOFF");
    if (plat::toggle* t = h->sonidoconf.get()) {
        // The listeners flip the setting instead of reading the toggle. Had set_is_on() called one
        // here, it would have reversed the setting just shown and come back into this function.
        t->remove_all_listeners();
        t->set_is_on(f.d.sonidos);
        // The toggle's own value is ignored. With sound on, a tap moves the toggle to off,
        // cambiarsonido() turns true into false, and the two agree again.
        t->add_listener([&f](bool) { f.cambiarsonido(); });
    }
    if (plat::toggle* t = h->vibracionconf.get()) {
        t->remove_all_listeners();
        t->set_is_on(f.vibracion);
        t->add_listener([&f](bool) { f.cambiarvibrar(); });
    }
    if (plat::slider* s = h->calidad.get()) {
        s->remove_all_listeners();
        // Without a store the slider simply keeps the position it has.
        if (f.prefs != nullptr) s->set_value(pref::read(*f.prefs, pref::calidad));
        s->add_listener([&f](float) { f.cambiarcalidad(); });
    }
}

template <class F>
void on_source(const plat::handle<plat::audio_source>& s, F&& act) {
    // Does nothing when the source no longer exists, so callers need no checks of their own.
    if (plat::audio_source* fuente = s.get()) act(*fuente);
}

}  // namespace

void control::battle_flow::verconfig() {
    control::take_touch_for_control(*this);
    control::battle_hud* h = hud.get();
    // The same button opens and closes the menu. `configseve` changes even without a HUD, so it
    // records the state asked for and not what is visible.
    if (configseve) {
        if (h != nullptr) show_small_menu(*h, false);
        configseve = false;
        return;
    }
    if (h != nullptr) show_small_menu(*h, true);
    // Reading comes before showing, so that the labels reflect the stored choices.
    read_stored_settings(*this);
    show_settings(*this);
    configseve = true;
}

void control::battle_flow::verconfiguracion() {
    control::take_touch_for_control(*this);
    control::battle_hud* h = hud.get();
    // Exactly two touches down look like a camera gesture, so the panel stays closed then; it is
    // also left alone if already open.
    if (h == nullptr || control::touches_down(*this) == 2 || control::shown(h->configuracion)) return;
    // Closes the exit question first; mostrar_salir() does the reverse, so the two panels replace
    // each other.
    quitar_salir();
    show_settings(*this);
    control::set_shown(h->configuracion, true);
}

void control::battle_flow::quitarconfiguracion() {
    control::take_touch_for_control(*this);
    if (control::battle_hud* h = hud.get()) control::set_shown(h->configuracion, false);
}

void control::battle_flow::cambiarsonido() {
    control::take_touch_for_control(*this);
    control::battle_hud* h = hud.get();
    d.sonidos = !d.sonidos;
    // Flipped and stored before the HUD check, so the choice is kept even when there is no HUD to
    // update.
    store(*this, pref::sonidos, d.sonidos);
    if (h == nullptr) return;
    if (!d.sonidos) {
        on_source(d.source1, [](plat::audio_source& s) { s.pause(); });
        on_source(d.source2, [](plat::audio_source& s) { s.pause(); });
        // This source is stopped while the others are paused, which is why it is started below
        // with play() and no change of volume.
        on_source(h->source3, [](plat::audio_source& s) { s.stop(); });
        on_source(d.source, [](plat::audio_source& s) { s.pause(); });
    } else {
        // The ambience starts silent; the frame step raises it again.
        on_source(d.source1, [](plat::audio_source& s) { s.set_volume(0.0f); s.play(); });
        on_source(d.source2, [](plat::audio_source& s) { s.set_volume(0.0f); s.play(); });
        on_source(h->source3, [](plat::audio_source& s) { s.play(); });
        // Later one-shots would stay silent on a paused source.
        on_source(d.source, [](plat::audio_source& s) { s.unpause(); });
    }
    show_settings(*this);
}

void control::battle_flow::cambiarvibrar() {
    control::take_touch_for_control(*this);
    vibracion = !vibracion;
    store(*this, pref::vibracion, vibracion);
    show_settings(*this);
}

void control::battle_flow::cambiarcalidad() {
    control::take_touch_for_control(*this);
    control::battle_hud* h = hud.get();
    if (h == nullptr || prefs == nullptr) return;
    // The new value is stored before d.configurarcalidad() runs. If the slider is gone nothing is
    // written, but the quality is still configured again.
    if (const plat::slider* s = h->calidad.get()) {
        pref::write(*prefs, pref::calidad, s->value());
        prefs->save();
    }
    // The bands take the new quality from the next frame on, not from the next battle.
    d.configurarcalidad();
}

void control::battle_flow::abrirtutorial() {
    control::take_touch_for_control(*this);
    if (control::battle_hud* h = hud.get()) control::set_shown(h->tutorial, true);
}

void control::battle_flow::cerrartutorial() {
    control::take_touch_for_control(*this);
    if (control::battle_hud* h = hud.get()) control::set_shown(h->tutorial, false);
}
