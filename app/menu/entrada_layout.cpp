/*
 * Fits the menu's pieces to the current screen by writing scales and anchored positions into the
 * scene objects. Each piece is found by name or through a handle of the class, described as a
 * small value and applied by one helper. The general pass sets the shared factors auxpm, auypm and
 * heightcuadros, then ends by calling the army pass, which reads them, so the army pass cannot
 * come first.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "app/menu/entrada.h"
#include "platform/core/engine.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"

namespace {

struct laid_out {
    plat::vec3 scale;
    bool multiplies = false;  // the scale multiplies the object's own
    std::optional<plat::vec2> at;
};

// A null object is skipped, so a piece missing from the scene does not stop the rest, and without
// a position the object keeps the one it has. With multiplies set the result builds on the present
// scale: 1.5 applied twice gives 2.25.
void lay(plat::scene_object* o, const laid_out& l) {
    if (o == nullptr) return;
    plat::transform& t = o->transform();
    t.set_local_scale(l.multiplies ? t.local_scale() * l.scale : l.scale);
    if (!l.at) return;
    if (auto* r = o->get_component<plat::rect_transform>()) r->set_anchored_position(*l.at);
}

template <class C>
plat::scene_object* object_of(const plat::handle<C>& c) {
    C* p = c.get();
    return p != nullptr ? &p->object() : nullptr;
}

// For a handle to the object itself this overload is chosen over the template, which would ask the
// object for an object() of its own.
plat::scene_object* object_of(const plat::handle<plat::scene_object>& o) { return o.get(); }

}  // namespace

// The menu is made for its sizes at 1280 x 720; each piece is scaled here from the
// screen's width (`auxpm`), its height (`auypm`) or whichever of the two covers it (s0).
void entrada::escalar() {
    const float ancho = static_cast<float>(plat::screen::width());
    const float alto = static_cast<float>(plat::screen::height());
    // At 1280 x 720 the ratios are about 1.64 and 1.25, so s0 is 1.64.
    const float s0 = std::max(alto / 438.0f, ancho / 1024.0f);
    auxpm = ancho / 1500.0f;
    auypm = alto / 720.0f;
    heightcuadros = alto * 0.8f;
    const plat::engine& e = engine();
    const auto uniform = [](float s) { return plat::vec3(s); };
    const auto named = [&e](const char* n) { return e.find_object(n, true); };

    lay(named("imageninicio"), {plat::vec3(s0), true, {}});
    lay(named("titulo"), {uniform(auypm), false, plat::vec2(0.0f, 60.0f * auypm)});
    lay(named("barras"), {uniform(auxpm / 1.4f), false, {}});
    lay(object_of(logokaldrin), {uniform(auxpm), false, {}});
    lay(object_of(configuracion), {uniform(auxpm / 1.5f), false, {}});
    lay(named("barraa"), {{1.0f, auxpm, 1.0f}, false, {}});
    lay(object_of(titulo4), {{auxpm, 1.0f, 1.0f}, false, {}});
    constexpr std::array<const char*, 5> botones = {"multiplayer", "battle", "customize", "soldiers", "ranking"};
    for (std::size_t i = 0; i < botones.size(); ++i) {
        // The row is centred on the third button: i = 0 gives -500, i = 2 gives 0 and i = 4 gives
        // 500, each times auxpm.
        const float x = (-500.0f + 250.0f * static_cast<float>(i)) * auxpm;
        lay(named(botones[i]), {uniform(auxpm / 1.62f), false, plat::vec2(x, -alto / 8.0f)});
    }
    lay(object_of(ayuda1), {uniform(0.8f * auypm), false, plat::vec2(-600.0f, 230.0f) * 0.8f * auypm});
    lay(object_of(infoestado), {uniform(0.8f * auxpm), false, plat::vec2(70.0f, -72.0f) * auypm});
    lay(named("botonadsforgold"), {uniform(auxpm), false, plat::vec2(-100.0f * auxpm, 0.0f)});
    lay(object_of(finelegi2), {uniform(auxpm), false, plat::vec2(-62.0f, -62.0f) * auxpm});
    lay(object_of(sharebutton), {uniform(auxpm), false, plat::vec2(-62.0f, -162.0f) * auxpm});
    lay(named("bconfiguracion"), {uniform(auxpm), false, plat::vec2(-62.0f, -262.0f) * auxpm});
    lay(object_of(tutorial), {uniform(auypm), false, {}});
    lay(named("imagentutorial"), {plat::vec3(s0 / auypm), true, {}});
    lay(object_of(nuevooro), {uniform(0.8f * auypm), false, {}});
    lay(object_of(novedades), {uniform(auypm), false, {}});
    escalar_army();
}

// The ARMY section: its window is made 1368 high and scaled to the screen's height; the
// card list counts in units of a 720-high screen; the divisions bar from the width.
void entrada::escalar_army() {
    const float ancho = static_cast<float>(plat::screen::width());
    const float alto = static_cast<float>(plat::screen::height());
    const plat::engine& e = engine();
    const auto named = [&e](const char* n) { return e.find_object(n, true); };
    const float m = alto / 1368.0f;
    sepatab = 132.0f * m;
    if (plat::scene_object* b = cuadrobotones.get()) {
        auto* r = b->get_component<plat::rect_transform>();
        r->set_size_delta({r->size_delta().x, heightcuadros - sepatab});
        r->set_anchored_position({0.0f, (heightcuadros - sepatab) / 2.0f});
    }
    // At 1280 x 720 this is 2432 x 1368, and m, about 0.526, brings it back to 1280 x 720; the
    // scaled window has the screen's shape at other ratios too.
    const plat::vec2 ventana{ancho / alto * 1368.0f, 1368.0f};
    if (plat::scene_object* w = named("window")) {
        w->get_component<plat::rect_transform>()->set_size_delta(ventana);
        lay(w, {plat::vec3(m), false, plat::vec2(0.0f, heightcuadros - alto)});
    }
    if (plat::scene_object* f = named("fondoscroll")) {
        f->get_component<plat::rect_transform>()->set_size_delta(ventana);
        // m / auypm is 720 / 1368, about 0.526, at every height. The offset is divided by auypm as
        // well, so both values suit a parent that is already scaled by auypm.
        lay(f, {plat::vec3(m / auypm), false, plat::vec2(0.0f, (heightcuadros - alto) / auypm)});
    }
    lay(object_of(panel), {plat::vec3(auypm), false, {}});
    lay(named("botonsoldados"), {plat::vec3(auxpm / 2.0f), false, plat::vec2(0.0f, -11.0f * auxpm)});
    for (int i = 2; i <= cantidaddivisiones; ++i) {
        const std::string nombre = "divisionadd" + std::to_string(i);
        // i = 2 gives 321 times auxpm, the same x that meter_division gives the button of slot 1.
        lay(named(nombre.c_str()), {plat::vec3(auxpm), false, plat::vec2((i * 71.5f + 178.0f) * auxpm, 66.0f * auxpm)});
    }
    if (plat::scene_object* s = ejercitoo.get()) s->set_active(false);
    if (plat::scene_object* s = pantallaarmy.get()) s->set_active(false);
    nomover = true;
}
