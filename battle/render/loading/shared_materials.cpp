#include "battle/control/orders/battle_controls.h"
#include "battle/render/loading/battle_loads.h"
#include "content/content_keys.h"
#include "platform/render/line_strip.h"

#include <string_view>

namespace {

// The shared material of `key`, or `into` as it was when the load fails.
plat::task<> keep_material(soldados& b, battle_drawing& d, std::string_view name,
                           std::shared_ptr<plat::material>& into) {
    auto load = load_for_battle<plat::material>(b.engine(), d, content::material_key(name));
    loaded<plat::material> m = co_await load;
    if (m.asset) into = std::move(m.asset);
}

plat::render_params settings(const std::shared_ptr<plat::material>& m, int layer = 0) {
    plat::render_params rp;
    rp.material = m;
    rp.layer = layer;
    return rp;
}

plat::task<> load_shared_materials(soldados& b) {
    battle_drawing& d = b.drawing();
    auto seleccion = keep_material(b, d, "Materials/seleccione", d.materialseleccion);
    co_await seleccion;
    auto seleccion2 = keep_material(b, d, "Materials/Shadow2", d.materialseleccion2);
    co_await seleccion2;
    std::shared_ptr<plat::material> circulo3;
    auto pick = keep_material(b, d, "Materials/circulo3", circulo3);
    co_await pick;
    if (plat::line_strip* circulo = b.controls().circleRenderer.get(); circulo && circulo3) {
        circulo->set_shared_material(circulo3, 0);
    }
    auto uno = keep_material(b, d, "Materials/circulo", d.circulo1);
    co_await uno;
    auto dos = keep_material(b, d, "Materials/cirulo2", d.circulo2);
    co_await dos;
    d.rpsombra = settings(d.materialsombra);
    d.rpseleccionar2 = settings(d.materialseleccion);
    d.rpseleccionar = settings(d.materialseleccion2);
    d.rpbandera = settings(d.banderamat, 9);
    d.rpflecha = settings(d.materialflecha, 8);
    b.todolisto = true;
}

}  // namespace

plat::routine soldados::materialesinicio() { return plat::routine_of(load_shared_materials(*this)); }
