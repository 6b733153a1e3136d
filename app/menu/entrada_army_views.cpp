// The ARMY section's views: opening it on the army map (ARMY) or on the soldier
// categories (SOLDIERS), switching between them and closing it; the cover's fade while
// the map is first built, the editor's message boxes and the vibrations.

#include <algorithm>

#include "app/army/pantallaarmy.h"
#include "app/menu/entrada.h"
#include "app/menu/menu_motion.h"
#include "app/menu/menu_objects.h"
#include "platform/core/engine.h"
#include "platform/core/object_template.h"
#include "platform/core/waits.h"
#include "platform/device/vibration.h"
#include "platform/prefs/prefs_store.h"
#include "profile/preference_keys.h"

namespace {

using menu_objects::show;

// Message number for ayuda_info; 0 also selects its wider box.
constexpr int help_army = 0;
// Compared with pref::fraccion, which ayuda_info passes to the help texts as victorias. At 9 the
// help still opens by itself, at 10 it no longer does.
constexpr int help_until_wins = 9;
// A frame longer than this counts as 0.1 s, so a stall while loading cannot make the fade jump.
constexpr float frame_time_limit = 0.1f;
// Added to the fade's speed on every frame, so the fade accelerates.
constexpr float fade_growth = 0.1f;
constexpr float panel_divisor = 10.0f;
constexpr double message_seconds = 2.0;

}  // namespace

void entrada::click() {
    if (!sonidos) return;
    if (plat::audio_source* s = sourceclick.get()) s->play_one_shot(yesSound);
}

void entrada::vibrar() {
    if (vibracion) plat::device::vibrate();
}

void entrada::vibrarduro() {
    if (vibracion) plat::device::vibrate();
}


// novermapa records which button opened the section, and customizearmy2b and
// quitarcategoriasoldados act on it later. It must be set before customizearmy2.
void entrada::customizearmy() {
    if (!finintro) return;
    novermapa = false;
    if (prefs != nullptr && pref::read(*prefs, pref::fraccion) <= help_until_wins) ayuda_info(help_army);
    vibrar();
    click();
    show(objetos, false);
    customizearmy2();
}

void entrada::versoldiers() {
    if (!finintro) return;
    novermapa = true;
    vibrar();
    click();
    show(objetos, false);
    customizearmy2();
}

// The first opening darkens the screen, and fundido calls customizearmy2b once the cover is
// opaque. Later openings have nothing to build and go there directly.
void entrada::customizearmy2() {
    vibrar();
    click();
    if (inicializado) {
        customizearmy2b();
    } else {
        start_routine(fundido(entrada1img, true, entrada1));
    }
}

// Switches from the menu to the army section. On the first visit it also starts building the map,
// even when the soldier categories are shown on top.
void entrada::customizearmy2b() {
    show(logokaldrin, false);
    for (const object_ref& b : {boton1, boton2, boton3, boton4}) show(b, false);
    show(ejercitoo, true);
    show(pantallaarmy, true);
    // On a first opening crear_divisiones_mapa locks both again while it runs.
    nomover = false;
    nomover2 = false;
    show(finelegi2, false);
    show(sharebutton, false);
    if (inicializado) {
        if (novermapa) {
            vercategoriasoldados();
        } else if (::pantallaarmy* p = pantallaarmyscript.get()) {
            p->activarobjetos();
        }
        return;
    }
    start_routine(crear_divisiones_mapa());
    // Set when the build starts, not when it ends, so that closing and reopening the section
    // meanwhile does not start a second one.
    inicializado = true;
    if (novermapa) vercategoriasoldados();
}

// The selection is dropped and the map's objects are switched off before the map is hidden. The
// buttons are rebuilt on each visit, so their counts are current.
void entrada::vercategoriasoldados() {
    show(efectoquitar, false);
    show(efectoponer, false);
    if (::pantallaarmy* p = pantallaarmyscript.get()) {
        p->desactivarobjetos();
        p->deseligirentrada();
    }
    show(pantallaarmy, false);
    show(cuadros, false);
    nomover = true;
    cargar_botones();
    show(categoriasoldados, true);
}

void entrada::quitarcategoriasoldados() {
    show(categoriasoldados, false);
    show(cuadros, true);
    if (::pantallaarmy* p = pantallaarmyscript.get()) p->activarobjetos();
    show(pantallaarmy, true);
    // When the section was opened on the soldiers, leaving the categories leaves the section as
    // well. This has to follow the lines that show the map, because customizearmy3 hides it again.
    if (novermapa) customizearmy3();
    // While the map is still being built, it stays blocked.
    nomover = construyendo || novermapa;
    nomover2 = construyendo;
}

// Clearing novermapa turns a soldiers visit into a map visit: closing the categories after this
// returns to the map and not to the menu.
void entrada::vermapa() {
    nomover = construyendo;
    nomover2 = construyendo;
    novermapa = false;
    show(cuadros, true);
    show(pantallaarmy, true);
    if (::pantallaarmy* p = pantallaarmyscript.get()) p->activarobjetos();
    show(categoriasoldados, false);
}

// Closes the section and restores the menu. The map and its divisions are only hidden, which lets
// the next opening skip the build.
void entrada::customizearmy3() {
    vibrar();
    click();
    show(ejercitoo, false);
    nomover = true;
    show(pantallaarmy, false);
    show(efectoquitar, false);
    show(efectoponer, false);
    show(finelegi2, true);
    show(sharebutton, true);
    show(ayuda1, false);
    show(objetos, true);
    if (::pantallaarmy* p = pantallaarmyscript.get()) p->desactivarobjetos();
    show(logokaldrin, true);
    for (const object_ref& b : {boton1, boton2, boton3, boton4}) show(b, true);
}

// Every call makes its own box with its own timer, so several messages can be on screen together.
void entrada::mensaje(const std::string& texto) {
    plat::scene_object* padre = ejercitoo.get();
    if (padre == nullptr || !infodivision) return;
    plat::scene_object& caja = engine().instantiate(infodivision->root(), padre);
    caja.set_name("infodivision");
    caja.set_active(true);
    if (auto* r = caja.get_component<plat::rect_transform>()) r->set_anchored_position({auxpm * -353.0f, auxpm * -62.0f});
    menu_objects::set_text_below(&caja, texto);
    start_routine(menu_motion::slide_down(*this, caja, panel_divisor, auypm));
    start_routine(quitarmensaje(caja));
}

plat::routine entrada::quitarmensaje(object_ref caja) {
    co_await plat::wait_seconds(message_seconds);
    // The box may have gone with its parent during the wait.
    if (plat::scene_object* c = caja.get()) {
        c->set_active(false);
        engine().destroy(*c);
    }
}

// Fades a cover in or out, then acts on the result: fully dark opens the army section, fully clear
// hides the object. Each step adds t * k and k grows by 0.1 per frame, so at 0.02 s a frame alpha
// passes 1 on the 33rd step.
plat::routine entrada::fundido(plat::handle<plat::image> img, bool oscurecer, object_ref objeto) {
    float k = 0.0f;
    float a = oscurecer ? 0.0f : 1.0f;
    // The cover must be active before it can darken; when clearing, it is deactivated only after
    // alpha has dropped below 0.
    if (oscurecer) show(objeto, true);
    while (true) {
        const float t = std::min(engine().time().delta_time(), frame_time_limit);
        plat::image* imagen = img.get();
        // Fetched again on every frame, since the image can be destroyed between two of them.
        if (imagen == nullptr) co_return;
        imagen->set_alpha(a);
        if (oscurecer && a > 1.0f) {
            // The last step overshoots 1, so alpha is set exactly before the section is switched
            // behind the cover.
            imagen->set_alpha(1.0f);
            customizearmy2b();
            co_return;
        }
        if (!oscurecer && a < 0.0f) {
            imagen->set_alpha(0.0f);
            show(objeto, false);
            co_return;
        }
        a += oscurecer ? t * k : -t * k;
        k += fade_growth;
        co_await plat::next_frame{};
    }
}
