#include "battle/render/loading/battle_loads.h"
#include "content/content_keys.h"

#include <string_view>

namespace {

// The shared material of `key`, or `into` as it was when the load fails.
plat::task<> keep_material(battle_drawing& d, std::string_view name,
                           std::shared_ptr<plat::material>& into) {
    auto load = load_for_battle<plat::material>(d.engine(), d, content::material_key(name));
    loaded<plat::material> m = co_await load;
    if (m.asset) into = std::move(m.asset);
}

// Takes the material as it stands at the call, so a pointer replaced later does not reach
// parameters already made.
plat::render_params settings(const std::shared_ptr<plat::material>& m, int layer = 0) {
    plat::render_params rp;
    rp.material = m;
    rp.layer = layer;
    return rp;
}

plat::task<> load_shared_materials(battle_drawing& d) {
    auto seleccion = keep_material(d, "Materials/seleccione", d.materialseleccion);
    co_await seleccion;
    auto seleccion2 = keep_material(d, "Materials/Shadow2", d.materialseleccion2);
    co_await seleccion2;
    auto pick = keep_material(d, "Materials/circulo3", d.circulo3);
    co_await pick;
    auto uno = keep_material(d, "Materials/circulo", d.circulo1);
    co_await uno;
    auto dos = keep_material(d, "Materials/cirulo2", d.circulo2);
    co_await dos;
    // These follow the awaits because the selection materials are only in place once their loads
    // have ended.
    d.rpsombra = settings(d.materialsombra);
    d.rpseleccionar2 = settings(d.materialseleccion);
    d.rpseleccionar = settings(d.materialseleccion2);
    d.rpbandera = settings(d.banderamat, 9);
    d.rpflecha = settings(d.materialflecha, 8);
    // Raised last, so that whoever waits on it, as the offline battle does, finds the parameters
    // filled. A load that gave no material does not hold it back.
    d.todolisto = true;
}

}  // namespace

plat::routine battle_drawing::materialesinicio() { return plat::routine_of(load_shared_materials(*this)); }
