/*
 * Builds the two built-in scenes in code and wires their components together. In the start scene
 * the app manager comes first, because the intro and the loading circle are both handed to it; the
 * transition scene fills the arrays from which escenatransicion picks its pair. Objects that a
 * component reveals later are created inactive. Some object names are also lookup keys:
 * tienda_of() searches for "tienda" and tienda::show_cover() for "fondonegro", so renaming them
 * here breaks those calls.
 */
#include "app/shell/start_scene.h"

#include <array>
#include <string>

#include "app/shell/escenaintro.h"
#include "app/shell/escenatransicion.h"
#include "app/shell/tienda.h"
#include "app/ui/menu_widgets.h"
#include "content/content_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"

namespace {

using menu_widgets::placement;
namespace hud = control::hud_widgets;

using menu_widgets::centre;

// The transition scene's pictures tell the player something of the game while it loads.
constexpr std::array<const char*, escenatransicion::pares> transition_texts = {
    "Archers and wizards strike from afar: keep them behind your infantry.",
    "Spearmen hold a position better than any other troops.",
    "Cavalry is fast: send it round the flanks to the enemy's archers.",
    "Win battles to earn gold, and unlock new troops in the ARMY section.",
    "Giants and dragons are mighty, but each further one of a kind is weaker.",
    "When time runs out, the army with more life left wins.",
};

// The app manager keeps plain pointers to `prefs` and `consentimiento` and survives scene loads,
// so both must outlive it and not just this scene. Its start() looks for the audio source on the
// same object and reads `consentimiento`, so both have to be in place before start() runs.
tienda& app_manager_object(plat::scene& escena, plat::prefs_store& prefs, advert_consent& consentimiento) {
    plat::scene_object& o = escena.create_object("tienda");
    auto& musica = o.add_component<plat::audio_source>();
    if (plat::engine* e = o.engine()) musica.set_clip(e->content().builtin<plat::audio_clip>(content::sound_name("audioData")));
    musica.set_loop(true);
    auto& t = o.add_component<tienda>();
    t.prefs = &prefs;
    t.consentimiento = &consentimiento;
    return t;
}

plat::image& hidden_picture(plat::scene_object& canvas, const std::string& name, const placement& p,
                            std::string_view sprite) {
    plat::image& img = menu_widgets::picture(canvas, name, p, sprite);
    img.object().set_active(false);
    return img;
}

// The two sides are linked differently: the intro gets a plain pointer to the app manager, which
// outlives it, while the app manager gets a handle, since the intro goes with its scene and may be
// gone when the handle is read.
void intro(plat::scene_object& canvas, tienda& t, plat::prefs_store& prefs) {
    auto& e = canvas.add_component<escenaintro>();
    e.tiendaa = &t;
    e.prefs = &prefs;
    e.imagencarga = menu_widgets::picture(canvas, "imagencarga", {centre, {0.0f, 0.0f}, {1024.0f, 438.0f}},
                                          content::intro_background_name).object();
    // The soldiers hang from their place, their heads high on the screen.
    e.soldado1 = hidden_picture(canvas, "soldado1", {centre, {0.0f, 0.0f}, {210.0f, 210.0f}, {0.5f, 1.0f}},
                                content::intro_soldier_names[0]);
    e.soldado2 = hidden_picture(canvas, "soldado2", {centre, {0.0f, 0.0f}, {210.0f, 210.0f}, {0.5f, 1.0f}},
                                content::intro_soldier_names[1]);
    e.fondonegro = hud::filler(canvas, "fondonegro").object().add_component<plat::image>();
    e.fondonegro->set_color(menu_widgets::black);
    // This image takes no touches, so it can't keep the tap from `toque`.
    e.fondonegro->set_raycast_target(false);
    plat::image& logo = hidden_picture(canvas, "logo", {centre, {0.0f, 80.0f}, {360.0f, 360.0f}}, content::maker_logo_name);
    plat::scene_object& nombre = hud::node(logo.object(), "nombre", {{0.5f, 0.0f}, {0.0f, -40.0f}, {700.0f, 80.0f}}).object();
    hud::label(nombre, "texto", "ORMGARD ONLINE", 64).set_color(hud::highlight_colour);
    e.logo = logo;
    plat::scene_object& toca = hud::node(canvas, "objetotxt", {{0.5f, 0.0f}, {0.0f, 150.0f}, {1600.0f, 120.0f}}).object();
    hud::label(toca, "texto", "TOUCH THE SCREEN TO START", 60);
    toca.set_active(false);
    e.objetotxt = toca;
    // The whole screen is the tap; the intro counts it once it has begun.
    plat::image& toque = hud::box(canvas, "toque", {centre, {0.0f, 0.0f}, {0.0f, 0.0f}}, hud::clear);
    // The box is made with size zero; anchors at 0,0 and 1,1 stretch it to the corners of the
    // canvas, whatever the screen's size.
    auto* r = toque.object().get_component<plat::rect_transform>();
    r->set_anchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The listener holds a handle and not the intro itself, so a tap that comes after the intro is
    // gone does nothing.
    toque.object().add_component<plat::button>().add_click_listener(
        [h = plat::handle<escenaintro>(e)](plat::scene_object&) {
            if (escenaintro* i = h.get()) i->cargar();
        });
    t.escena = e;
}

// `loadingini` is the parent that tienda::start() scales to the screen and shrink_circle()
// switches off; `circulo` inside it is what grows and shrinks. The two scales multiply: on a
// screen 500 high the parent is at 0.5, so the full circle is 160 * 0.5 = 80 units wide.
void loading_circle(plat::scene_object& canvas, tienda& t) {
    plat::scene_object& l = hud::node(canvas, "loadingini", {centre, {0.0f, 0.0f}, {160.0f, 160.0f}}).object();
    t.loadingini = l;
    t.circulo = menu_widgets::picture(l, "circulo", {centre, {0.0f, 0.0f}, {160.0f, 160.0f}}, content::loading_ring_name)
                    .object();
}

}  // namespace

void build_start_scene(plat::scene& escena, plat::prefs_store& prefs, advert_consent& consentimiento,
                       const online::online_links& enlaces) {
    tienda& t = app_manager_object(escena, prefs, consentimiento);
    t.enlaces = enlaces;
    plat::scene_object& canvas = menu_widgets::screen_canvas(escena, "Canvas", 0);
    intro(canvas, t, prefs);
    loading_circle(canvas, t);
}

void build_transition_scene(plat::scene& escena) {
    plat::scene_object& canvas = menu_widgets::screen_canvas(escena, "transicion", 100);
    auto& e = canvas.add_component<escenatransicion>();
    // Whatever lies below waits for the change: no touch reaches it.
    hud::filler(canvas, "bloqueo").object().add_component<plat::image>().set_color(hud::clear);
    plat::image& fondo = hud::filler(canvas, "fondo").object().add_component<plat::image>();
    fondo.set_color({0.05f, 0.06f, 0.08f, 1.0f});
    // With the pivot in the lower left corner, scaling extends the image upwards or to the right
    // and not from its middle. The y scale of 0 keeps it unseen until show() takes its first step.
    fondo.object().get_component<plat::rect_transform>()->set_pivot({0.0f, 0.0f});
    fondo.object().transform().set_local_scale({1.0f, 0.0f, 1.0f});
    e.fondo = fondo;
    for (int n = 0; n < escenatransicion::pares; ++n) {
        const std::string i = std::to_string(n);
        // The pictures all share one place, and so do the texts, so only the chosen pair may
        // become active.
        plat::image& foto = menu_widgets::picture(canvas, "loading" + i, {centre, {0.0f, 55.0f}, {640.0f, 360.0f}},
                                                  content::transition_picture_name(n), {1.0f, 1.0f, 1.0f, 0.0f});
        foto.object().set_active(false);
        e.loadings[static_cast<std::size_t>(n)] = foto;
        // escenatransicion::start() moves the chosen text to -155 * height / 720, which replaces
        // this y; a new place for the text has to be set there too.
        plat::scene_object& zona = hud::node(canvas, "txt" + i, {centre, {0.0f, -155.0f}, {1000.0f, 60.0f}}).object();
        plat::text& texto = zona.add_component<plat::text>();
        // std::array fills missing entries with null pointers, so raising `pares` without adding a
        // text would still compile and pass null here.
        texto.set_content(transition_texts[static_cast<std::size_t>(n)]);
        texto.set_font_size(28);
        texto.set_alignment(plat::text_alignment::middle_center);
        texto.set_color(hud::text_colour);
        texto.set_raycast_target(false);
        zona.set_active(false);
        e.txts[static_cast<std::size_t>(n)] = texto;
    }
}
