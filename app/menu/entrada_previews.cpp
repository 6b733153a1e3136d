// The division previews of the army map: each division of the army standing on the
// map's ground in its formation, with its platform, shadows, flags and its button in the
// divisions bar; and their re-layouts after a move and after a formation change.

#include <string>

#include "app/army/army_loads.h"
#include "app/army/division_preview.h"
#include "app/army/formation_geometry.h"
#include "app/army/pantallaarmy.h"
#include "app/menu/army_layers.h"
#include "app/menu/entrada.h"
#include "battle/render/battle_drawing.h"
#include "battle/render/loading/team_material.h"
#include "battle/sim/game_codes.h"
#include "battle/sim/listasoldados.h"
#include "content/content_keys.h"
#include "platform/anim/animator.h"
#include "platform/anim/skinning.h"
#include "platform/core/engine.h"
#include "platform/core/object_template.h"
#include "platform/core/random.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/terrain/terrain.h"
#include "platform/ui/button.h"

namespace {

using army_map::preview_look;

constexpr float above_ground = 0.05f;
constexpr int idle_frames_a_second = 15;
constexpr const char* idle = "Idle";
constexpr float button_spacing = 71.5f;

// Takes the millions digit: 23000045 / 1000000 is 23, and 23 % 10 gives formation 3. The digits
// above and below it play no part.
int formation_of(std::int32_t slot_value) { return slot_value / 1000000 % 10; }

// A stopped copy of the pose source with the mesh of a lower detail level, posed once
// at the start of the idle loop and baked; the copy goes again.
plat::task<std::shared_ptr<plat::mesh>> bake_far_pose(plat::engine& e, plat::scene_object& fuente,
                                                      plat::pending<plat::asset_handle<plat::mesh>> carga) {
    // The source can be destroyed while the mesh loads; a handle shows that, a plain reference
    // would not. It has to be tested before fuente is used again.
    const plat::handle<plat::scene_object> origen(fuente);
    auto load = asset_or_none<plat::mesh>(carga);
    std::shared_ptr<plat::mesh> malla = co_await load;
    if (!origen) co_return nullptr;
    plat::scene_object& copia = e.instantiate(fuente);
    auto* anim = copia.get_component_in_children<plat::animator>(true);
    auto* skin = copia.get_component_in_children<plat::skinned_mesh_renderer>(true);
    std::shared_ptr<plat::mesh> pose;
    if (anim != nullptr && skin != nullptr) {
        skin->clear_materials();
        // If the mesh did not load, the copy keeps the source's own mesh and a pose is still baked
        // from that.
        if (malla) skin->set_shared_mesh(malla);
        anim->set_speed(0.0f);
        anim->play(idle, 0.0f);
        // An update of zero seconds applies the start of the loop without moving time on. It has
        // to come before bake_mesh, which takes the pose as it stands.
        anim->update(0.0f);
        pose = plat::bake_mesh(*skin);
        pose->upload(true);
    }
    e.destroy(copia);
    co_return pose;
}

plat::render_params params_of(std::shared_ptr<plat::material> m) {
    plat::render_params rp;
    rp.material = std::move(m);
    rp.layer = army_layers::previews;
    return rp;
}

}  // namespace

// Only x and z of the point matter, and without a terrain the ground counts as height 0. Callers
// use the result as a local y under the division object, which fits objects that stand at y 0.
float entrada::ground_at(plat::vec3 p) const {
    const plat::terrain* t = terreno.get();
    return t != nullptr ? t->height_at(p.x, p.z) : 0.0f;
}

// Runs as a coroutine: it starts the loads, builds model, platform and button, bakes the poses of
// an instanced troop, lays out soldiers and flags, and only then adds the record to divisioneslis.
// ejer is a handle held by value and is tested again after waits, because the division object may
// be destroyed meanwhile. A run that ends early adds no record.
plat::task<> entrada::meter_division(object_ref ejer, int divisiontxt) {
    plat::engine& e = engine();
    // An index outside the list throws here. fila stays a reference through the waits, so
    // lista_soldados must keep its elements in place until the task has ended.
    const listasoldados::tiposoldado& fila = listasoldado->lista_soldados.at(static_cast<std::size_t>(divisiontxt));
    plat::scene_object* casilla = ejer.get();
    if (casilla == nullptr) co_return;
    // The slot is the number after the first seven characters of the name: casilla3 gives 3.
    // Without digits there stoi throws.
    const int slot = std::stoi(casilla->name().substr(std::string("casilla").size()));
    const int tipo = fila.tipo;
    // Slot 0 and rows with sintexturas are kept out of instancing, so the material and detail mesh
    // loads below are started only for the others.
    const bool rey_o_propio = fila.sintexturas || slot == 0;
    const bool es_rey = tipo == sim::troop::king;
    // This look, asked for with a footprint of 1 x 1, supplies the shadow factor and the flag
    // settings. The platform's scale is taken from a second look further down, once the formation
    // and its real footprint are known.
    const preview_look look = army_map::look_of(tipo, {1.0f, 1.0f});
    using plat::asset_handle;
    using plat::pending;
    // Every load of the preview at once: they arrive together, a frame or so later.
    auto carga_modelo = start_load<plat::object_template>(e, content::model_key(fila.modelo));
    auto carga_retrato = start_load<plat::sprite>(e, content::portrait_key(0, tipo, fila.fraccion));
    pending<asset_handle<plat::material>> carga_mat, carga_mat2;
    pending<asset_handle<plat::mesh>> carga_medio, carga_lejano;
    if (!rey_o_propio) {
        carga_mat = start_load<plat::material>(e, content::material_key(fila.materialazul));
        if (fila.materialauxiliar) carga_mat2 = start_load<plat::material>(e, content::material_key(fila.material2));
        carga_medio = start_load<plat::mesh>(e, content::lod_mesh_key(2, tipo, fila.fraccion));
        carga_lejano = start_load<plat::mesh>(e, content::lod_mesh_key(3, tipo, fila.fraccion));
    }
    auto carga_tela1 = start_load<plat::texture>(e, es_rey ? content::king_flag_key("a") : content::flag_key(tipo, "a"));
    auto carga_tela2 = start_load<plat::texture>(e, es_rey ? content::king_flag_key("s") : content::flag_key(tipo, "s"));
    const int dibujo = tipo == sim::troop::infantry || tipo == sim::troop::heavy_infantry ? 1 : 2;
    pending<asset_handle<plat::texture>> carga_banderola;
    if (look.second_flag) carga_banderola = start_load<plat::texture>(e, content::pennant_key(0, dibujo));

    auto load = asset_or_none<plat::object_template>(carga_modelo);
    std::shared_ptr<plat::object_template> plantilla = co_await load;
    // A model that does not load gets the stand-in, so every later step still runs and
    // the previews stay parallel to the division objects.
    if (!plantilla) plantilla = sustituto;
    plat::scene_object* division = ejer.get();
    if (division == nullptr || !plantilla) co_return;
    plat::scene_object& modelo = e.instantiate(plantilla->root());
    modelo.set_active(false);
    plat::set_layer(modelo, army_layers::previews);
    division->transform().set_local_scale(plat::vec3(1.0f));
    const int formacion = formation_of(listadosold.at(static_cast<std::size_t>(slot)));
    auto* anim = modelo.get_component_in_children<plat::animator>(true);
    auto* skin = modelo.get_component_in_children<plat::skinned_mesh_renderer>(true);
    // Instanced previews need a posable model; without one the soldiers stand as objects.
    const bool instanced = !rey_o_propio && anim != nullptr && skin != nullptr;
    modelo.transform().set_rotation(plat::identity_rotation());
    const plat::vec3 o = division->transform().position();
    const float suelo = ground_at(o);
    if (!instanced) {
        start_task(metertextura(fila, modelo));
        modelo.set_parent(division, false);
        modelo.transform().set_local_position({0.0f, suelo + above_ground, 0.0f});
    }
    const preview_look forma = army_map::look_of(tipo, army_map::posbase(formacion, tipo, fila.cantdivision));
    if (plat::scene_object* plataforma = division->find_child("plataforma")) {
        plataforma->transform().set_local_scale(forma.platform_scale);
        // The platform is placed by its centre, so half its height is added to the ground: a y
        // scale of 0.4 over ground 3 gives y 3.2.
        plataforma->transform().set_local_position({0.0f, forma.platform_scale.y / 2.0f + suelo, 0.0f});
    }
    if (tipo == sim::troop::king) rey = modelo;
    modelo.set_active(true);

    // The division's button in the bar.
    plat::scene_object* barra = cuadros.get();
    if (barra != nullptr && divisionboton) {
        plat::scene_object& boton = e.instantiate(divisionboton->root(), barra);
        boton.set_active(true);
        boton.transform().set_local_scale(plat::vec3(auxpm));
        plat::scene_object* icono = boton.find_child("infanteria1");
        if (slot >= 1 && icono != nullptr) {
            if (auto* img = icono->get_component<plat::image>()) {
                img->set_sprite(e.content().builtin<plat::sprite>(content::troop_marker_sprite_name(tipo)));
            }
        }
        const plat::handle<plat::scene_object> hboton(boton);
        auto retrato = asset_or_none<plat::sprite>(carga_retrato);
        std::shared_ptr<plat::sprite> imagen = co_await retrato;
        // The button can go during the wait for the portrait independently of the division, so it
        // has a handle of its own. boton and icono may be used again only after this test.
        if (!hboton || !ejer) co_return;
        if (plat::scene_object* captura = boton.find_child("captura"); captura != nullptr && imagen) {
            if (auto* img = captura->get_component<plat::image>()) img->set_sprite(imagen);
        }
        if (icono != nullptr) icono->set_name("fondo");
        if (auto* r = boton.get_component<plat::rect_transform>()) {
            // Slot 0 lands at 249.5 and slot 1 at 321, both times auxpm; slot 1 thus shares its
            // place with divisionadd2 from escalar_army.
            r->set_anchored_position({auxpm * (178.0f + button_spacing * static_cast<float>(slot + 1)), auxpm * 66.0f});
        }
        if (plat::scene_object* fondo = boton.find_child("fondofondo")) {
            if (auto* img = fondo->get_component<plat::image>()) img->set_color(azul2);
        }
        boton.set_name("marcador" + std::to_string(slot));
        if (slot == 0) marcador0 = boton;
        if (plat::scene_object* s = boton.find_child("seleccionado")) s->set_active(false);
        if (plat::scene_object* a = boton.find_child("activar")) a->transform().set_local_scale(plat::vec3(0.0f));
        if (auto* t = boton.get_component_in_children<plat::text>(true)) t->set_content(std::to_string(fila.cantdivision));
        if (boton.get_component<plat::image>() == nullptr) boton.add_component<plat::image>().set_color({0, 0, 0, 0});
        // The listener keeps a handle to the menu instead of a plain pointer, so a click after the
        // menu is gone does nothing. The army screen is looked up at each click for the same
        // reason.
        boton.add_component<plat::button>().add_click_listener([h = plat::handle<entrada>(*this)](plat::scene_object& b) {
            entrada* c = h.get();
            if (c == nullptr) return;
            if (::pantallaarmy* p = c->pantallaarmyscript.get()) p->botondivision(b);
        });
    }

    auto r = std::make_shared<tipo_division_entrada>();
    r->cantidad = fila.cantdivision;
    r->nombre = division->name();
    r->escalasombra *= look.shadow_factor;
    r->modoinsta = instanced;
    r->tipo = tipo;
    r->materialauxiliar = fila.materialauxiliar;

    if (instanced) {
        auto mat = asset_or_none<plat::material>(carga_mat);
        r->material = co_await mat;
        if (fila.materialauxiliar) {
            auto mat2 = asset_or_none<plat::material>(carga_mat2);
            r->material2 = co_await mat2;
            if (r->material2) r->rp2 = params_of(r->material2);
        }
        if (r->material) r->rp = params_of(r->material);
        if (!ejer) co_return;
        // The pose source is never drawn itself: its soldiers are the instanced draws.
        for (plat::renderer* parte : modelo.get_components_in_children<plat::renderer>(true)) parte->clear_materials();
        anim->set_speed(0.0f);
        // With its materials cleared the model shows nothing, and this mode keeps it animated all
        // the same, which a pose source needs.
        anim->set_culling(plat::animator_culling::always_animate);
        auto medio = bake_far_pose(e, modelo, carga_medio);
        r->lejos = co_await medio;
        auto lejano = bake_far_pose(e, modelo, carga_lejano);
        r->muylejos = co_await lejano;
        if (!ejer) co_return;
        r->animacion = battle_drawing::anadir_animacion(*anim, idle, *skin, idle_frames_a_second, fila.materialauxiliar, nullptr);
        r->animacion->actualizarmes(0);
        r->pose_source = modelo;
    }

    // The soldiers in their formation, each with its shadow.
    plat::random& azar = plat::random::app();
    bool primero_visto = false;
    for (int i = 0; i < r->cantidad; ++i) {
        plat::vec3 aum{0.0f};
        // A lone soldier stays exactly on its formation spot; from two on, each gets a random
        // offset in x and z.
        if (r->cantidad >= 2) {
            aum.x = army_map::jitter(tipo, azar.value());
            aum.z = army_map::jitter(tipo, azar.value());
        }
        const plat::vec3 p = army_map::posbase2(i, formacion, r->cantidad, 1, tipo, aum);
        // x and z are relative to the division, while y is the terrain height at the soldier's
        // world position plus above_ground. On a slope each soldier therefore has its own height.
        const plat::vec3 s{p.x, ground_at(o + p) + above_ground, p.z};
        // soldados and sombras get one entry per soldier in the same order, as does modo1 for
        // instanced troops or modo0 for copies; reseat and reform match them by index. The king
        // gets neither matrix nor copy, since the model itself stands there.
        r->soldados.push_back(s);
        if (!primero_visto) {
            r->primero = s;
            primero_visto = true;
        }
        if (instanced) {
            r->modo1.push_back(soldier_matrix(o, s));
        } else if (tipo != sim::troop::king) {
            plat::scene_object& copia = e.instantiate(modelo, division);
            copia.transform().set_local_position(s);
            r->modo0.emplace_back(copia);
        }
        r->sombras.push_back(shadow_matrix(o, s, r->escalasombra));
    }

    // The flag over the division and, for most troop types, the second flag at its first soldier.
    if (banderamarca) {
        plat::scene_object& bandera = e.instantiate(banderamarca->root());
        bandera.set_active(false);
        bandera.transform().set_local_scale(bandera.transform().local_scale() * 0.5f);
        auto tex1 = asset_or_none<plat::texture>(carga_tela1);
        r->matbandera1 = co_await tex1;
        auto tex2 = asset_or_none<plat::texture>(carga_tela2);
        r->matbandera2 = co_await tex2;
        if (!ejer) {
            // The flag has no parent yet, so it did not go with the division and has to be removed
            // here.
            e.destroy(bandera);
            co_return;
        }
        for (const char* poste : {"flagpole_01", "flagpole_02", "flagpole_03"}) {
            if (plat::scene_object* p = bandera.find_child(poste)) p->set_active(look.flag_pole == poste);
        }
        if (plat::scene_object* vida = bandera.find_child("barravida")) vida->set_active(false);
        if (plat::scene_object* tela = bandera.find_child("bandera")) {
            r->bandera2 = tela->get_component<plat::renderer>();
            if (plat::renderer* rt = r->bandera2.get(); rt != nullptr && r->matbandera1) rt->material(0)->set_main_texture(r->matbandera1);
        }
        bandera.set_parent(division, false);
        bandera.transform().set_local_position({0.0f, look.flag_height + suelo, 0.0f});
        plat::set_layer(bandera, army_layers::flags);
        bandera.set_active(true);
        r->bandera = bandera;
    }
    if (look.second_flag && banderamarca2) {
        plat::scene_object& segunda = e.instantiate(banderamarca2->root());
        auto tex = asset_or_none<plat::texture>(carga_banderola);
        std::shared_ptr<plat::texture> tela_tex = co_await tex;
        if (!ejer) {
            e.destroy(segunda);
            co_return;
        }
        if (plat::scene_object* tela = segunda.find_child("bandera"); tela != nullptr && tela_tex) {
            if (auto* rt = tela->get_component<plat::renderer>()) rt->material(0)->set_main_texture(tela_tex);
        }
        plat::set_layer(segunda, army_layers::flags);
        segunda.set_parent(division, false);
        // primero is set by the soldier loop, so this block has to come after it.
        segunda.transform().set_local_position(r->primero);
        segunda.set_active(true);
        r->banderanueva = segunda;
    }
    // The copies are made from modelo, so it can go only after the loop. An instanced troop keeps
    // it as its pose source, and for the king it is the visible figure that reseat moves through
    // rey.
    if (!instanced && tipo != sim::troop::king) e.destroy(modelo);

    if (slot == 0) {
        // Several tasks may end in a different order than they began, so slot 0 is put in front to
        // hold index 0, which reseat treats apart. The rest are appended as they get here; since
        // reseat pairs entry j with listaobjeto[j], they have to arrive in slot order.
        divisioneslis.insert(divisioneslis.begin(), r);
        divisitontipo0 = r;
    } else {
        divisioneslis.push_back(r);
    }
}

// Puts division j back on the ground after its object has moved. Formation and random offsets
// stay; only the heights and the matrices built from the division's position are new. An index
// without an object or a record is ignored, as while meter_division is still loading.
void entrada::reseat(int j) {
    if (j < 0 || j >= static_cast<int>(listaobjeto.size()) || j >= static_cast<int>(divisioneslis.size())) return;
    plat::scene_object* o = listaobjeto[static_cast<std::size_t>(j)].get();
    tipo_division_entrada& r = *divisioneslis[static_cast<std::size_t>(j)];
    if (o == nullptr) return;
    const plat::vec3 pos = o->transform().position();
    const float suelo = ground_at(pos);
    if (plat::scene_object* plataforma = o->find_child("plataforma")) {
        plataforma->transform().set_local_position({0.0f, suelo + plataforma->transform().local_scale().y / 2.0f, 0.0f});
    }
    if (j == 0) {
        r.sombras.clear();
        // No soldier entry is moved for slot 0: its shadows are all built at the king's spot, and
        // without a king they stay empty.
        if (plat::scene_object* k = rey.get()) {
            k->transform().set_local_position({0.0f, suelo + above_ground, 0.0f});
            for (int i = 0; i < r.cantidad; ++i) r.sombras.push_back(shadow_matrix(pos, k->transform().local_position(), r.escalasombra));
        }
    } else {
        r.modo1.clear();
        r.sombras.clear();
        for (std::size_t k = 0; k < r.soldados.size(); ++k) {
            plat::vec3& s = r.soldados[k];
            // s refers into soldados, so the new height is kept there for later calls. Copies
            // follow the division in x and z as its children, but their height has to be set
            // again.
            s.y = ground_at(pos + plat::vec3(s.x, 0.0f, s.z)) + above_ground;
            if (k == 0) r.primero = s;
            if (r.modoinsta) {
                r.modo1.push_back(soldier_matrix(pos, s));
            } else if (k < r.modo0.size()) {
                if (plat::scene_object* so = r.modo0[k].get()) so->transform().set_local_position(s);
            }
            r.sombras.push_back(shadow_matrix(pos, s, r.escalasombra));
        }
    }
    const preview_look look = army_map::look_of(r.tipo, {1.0f, 1.0f});
    if (plat::scene_object* b = r.bandera.get()) b->transform().set_local_position({0.0f, look.flag_height + suelo, 0.0f});
    if (plat::scene_object* b = r.banderanueva.get()) b->transform().set_local_position(r.primero);
}

// Lays the same number of soldiers out in formation m at the division's present position. Unlike
// reseat it draws new random offsets, so two calls with the same m can give different spots. The
// objects in modo0 are kept and moved, while the matrices are rebuilt. The main flag needs no
// step, because its height depends on the ground under the division, which a change of formation
// does not move.
void entrada::reform(plat::scene_object& o, tipo_division_entrada& r, int m) {
    const int t = r.tipo;
    const plat::vec3 pos = o.transform().position();
    const float suelo = ground_at(pos);
    const plat::vec2 huella = army_map::posbase(m, t, r.cantidad);
    const float v = army_map::reformed_platform_height(t);
    if (plat::scene_object* plataforma = o.find_child("plataforma")) {
        plataforma->transform().set_local_position({0.0f, v / 2.0f + suelo, 0.0f});
        // The footprint's y goes along the platform's x axis and its x along z: a footprint of (2,
        // 5) gives a scale of 5 in x and 2 in z.
        plataforma->transform().set_local_scale({huella.y, v, huella.x});
    }
    r.soldados.clear();
    r.sombras.clear();
    r.modo1.clear();
    plat::random& azar = plat::random::app();
    for (int i = 0; i < r.cantidad; ++i) {
        plat::vec3 aum{0.0f};
        if (r.cantidad >= 2) {
            aum.x = army_map::jitter(t, azar.value());
            aum.z = army_map::jitter(t, azar.value());
        }
        const plat::vec3 p = army_map::posbase2(i, m, r.cantidad, 1, t, aum);
        const plat::vec3 s{p.x, ground_at(pos + p) + above_ground, p.z};
        r.soldados.push_back(s);
        // Has to be renewed here, because the second flag is moved to it after the loop.
        if (i == 0) r.primero = s;
        if (r.modoinsta) {
            r.modo1.push_back(soldier_matrix(pos, s));
        } else if (static_cast<std::size_t>(i) < r.modo0.size()) {
            if (plat::scene_object* so = r.modo0[static_cast<std::size_t>(i)].get()) so->transform().set_local_position(s);
        }
        r.sombras.push_back(shadow_matrix(pos, s, r.escalasombra));
    }
    if (plat::scene_object* b = r.banderanueva.get()) b->transform().set_local_position(r.primero);
}
