/*
 * Builds the row with the advert and privacy buttons, wires both to one adsforgolds component and
 * hands it the handles it later shows, hides and captions them through; the cover is made on a
 * canvas of its own, outside that row.
 */
#include "app/menu/adsforgolds.h"

#include "app/ui/menu_widgets.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"

namespace {

using menu_widgets::placement;
namespace hud = control::hud_widgets;

// Over the menu and its panels, under the transition.
constexpr int cover_order = 50;

}  // namespace

void build_advert_buttons(plat::scene& escena, plat::scene_object& canvas, plat::prefs_store* prefs) {
    // Low on the menu, beneath its battle buttons; the layout places the advert button.
    plat::scene_object& fila =
        hud::node(canvas, "anuncios", {menu_widgets::bottom_middle, {0.0f, 110.0f}, {0.0f, 0.0f}}).object();
    // The component sits on the row, which stays active, while the two buttons under it are
    // switched on and off one by one.
    auto& a = fila.add_component<adsforgolds>();
    a.prefs = prefs;
    plat::button& anuncio = menu_widgets::bound_button<adsforgolds>(
        fila, a, "botonadsforgold", {menu_widgets::centre, {-100.0f, 0.0f}, {300.0f, 90.0f}}, "",
        [](adsforgolds& c) { c.veranuncio(); }, 30);
    anuncio.object().get_component<plat::image>()->set_color({0.55f, 0.40f, 0.02f, 0.95f});
    // Made empty because the reward depends on the stored victories: start() writes the caption.
    a.goldtext = hud::label(anuncio.object(), "label", "", 30);
    a.boton = anuncio.object();
    // Hidden until mostrarboton() finds an advert loaded and the wait over.
    anuncio.object().set_active(false);
    plat::button& privacidad = menu_widgets::bound_button<adsforgolds>(
        fila, a, "botonprivacy", {menu_widgets::centre, {190.0f, 0.0f}, {240.0f, 70.0f}}, "PRIVACY OPTIONS",
        [](adsforgolds& c) { c.ShowPrivacyOptionsForm(); }, 22);
    a.botonprivacy = privacidad.object();
    privacidad.object().set_active(false);

    plat::scene_object& cubierta = menu_widgets::screen_canvas(escena, "fondonegro", cover_order);
    hud::filler(cubierta, "negro").object().add_component<plat::image>().set_color(menu_widgets::black);
    cubierta.set_active(false);
}
