#include "battle/control/orders/battle_controls.h"
#include "battle/control/hud/battle_hud.h"
#include "battle/control/hud/hud_touch.h"
#include "battle/sim/soldados.h"
#include "platform/prefs/prefs_store.h"
#include "store/preference_keys.h"

namespace {

void show_small_menu(control::battle_hud& h, bool shown) {
    control::set_shown(h.botvolumen, shown);
    control::set_shown(h.botvibrar, shown);
    control::set_shown(h.botajustes, shown);
    control::set_shown(h.botsalir, shown);
    control::set_shown(h.imagenfmenu, shown);
}

void read_stored_settings(soldados& b) {
    if (b.prefs == nullptr) return;
    if (pref::read(*b.prefs, pref::sonidos) == 0) b.sonidos = false;
    if (pref::read(*b.prefs, pref::vibracion) == 0) b.vibracion = false;
}

void store(soldados& b, const pref::int_key& clave, bool valor) {
    if (b.prefs == nullptr) return;
    pref::write(*b.prefs, clave, valor ? 1 : 0);
    b.prefs->save();
}

void set_label(const plat::handle<plat::text>& t, const char* texto) {
    if (plat::text* label = t.get()) label->set_content(texto);
}

// The settings as the widgets show them: the menu's labels, and the panel's toggles and
// slider set without calling their listeners, which are added again afterwards.
void show_settings(soldados& b) {
    control::battle_hud* h = b.hud.get();
    if (h == nullptr) return;
    set_label(h->textovolumen, b.sonidos ? "SOUND ON" : "SOUND OFF");
    set_label(h->textovibrar, b.vibracion ? "VIBRATION\nON" : "VIBRATION\nOFF");
    if (plat::toggle* t = h->sonidoconf.get()) {
        t->remove_all_listeners();
        t->set_is_on(b.sonidos);
        t->add_listener([&b](bool) { b.cambiarsonido(); });
    }
    if (plat::toggle* t = h->vibracionconf.get()) {
        t->remove_all_listeners();
        t->set_is_on(b.vibracion);
        t->add_listener([&b](bool) { b.cambiarvibrar(); });
    }
    if (plat::slider* s = h->calidad.get()) {
        s->remove_all_listeners();
        if (b.prefs != nullptr) s->set_value(pref::read(*b.prefs, pref::calidad));
        s->add_listener([&b](float) { b.cambiarcalidad(); });
    }
}

template <class F>
void on_source(const plat::handle<plat::audio_source>& s, F&& act) {
    if (plat::audio_source* fuente = s.get()) act(*fuente);
}

}  // namespace

void soldados::verconfig() {
    control::take_touch_for_control(*this);
    control::battle_hud* h = hud.get();
    if (configseve) {
        if (h != nullptr) show_small_menu(*h, false);
        configseve = false;
        return;
    }
    if (h != nullptr) show_small_menu(*h, true);
    read_stored_settings(*this);
    show_settings(*this);
    configseve = true;
}

void soldados::verconfiguracion() {
    control::take_touch_for_control(*this);
    control::battle_hud* h = hud.get();
    if (h == nullptr || control::touches_down(*this) == 2 || control::shown(h->configuracion)) return;
    quitar_salir();
    show_settings(*this);
    control::set_shown(h->configuracion, true);
}

void soldados::quitarconfiguracion() {
    control::take_touch_for_control(*this);
    if (control::battle_hud* h = hud.get()) control::set_shown(h->configuracion, false);
}

void soldados::cambiarsonido() {
    control::take_touch_for_control(*this);
    control::battle_hud* h = hud.get();
    sonidos = !sonidos;
    store(*this, pref::sonidos, sonidos);
    if (h == nullptr) return;
    if (!sonidos) {
        on_source(h->source1, [](plat::audio_source& s) { s.pause(); });
        on_source(h->source2, [](plat::audio_source& s) { s.pause(); });
        on_source(h->source3, [](plat::audio_source& s) { s.stop(); });
        on_source(controls().source, [](plat::audio_source& s) { s.pause(); });
    } else {
        // The ambience starts silent; the frame step raises it again.
        on_source(h->source1, [](plat::audio_source& s) { s.set_volume(0.0f); s.play(); });
        on_source(h->source2, [](plat::audio_source& s) { s.set_volume(0.0f); s.play(); });
        on_source(h->source3, [](plat::audio_source& s) { s.play(); });
        // Later one-shots would stay silent on a paused source.
        on_source(controls().source, [](plat::audio_source& s) { s.unpause(); });
    }
    show_settings(*this);
}

void soldados::cambiarvibrar() {
    control::take_touch_for_control(*this);
    vibracion = !vibracion;
    store(*this, pref::vibracion, vibracion);
    show_settings(*this);
}

void soldados::cambiarcalidad() {
    control::take_touch_for_control(*this);
    control::battle_hud* h = hud.get();
    if (h == nullptr || prefs == nullptr) return;
    if (const plat::slider* s = h->calidad.get()) {
        pref::write(*prefs, pref::calidad, s->value());
        prefs->save();
    }
}

void soldados::abrirtutorial() {
    control::take_touch_for_control(*this);
    if (control::battle_hud* h = hud.get()) control::set_shown(h->tutorial, true);
}

void soldados::cerrartutorial() {
    control::take_touch_for_control(*this);
    if (control::battle_hud* h = hud.get()) control::set_shown(h->tutorial, false);
}
