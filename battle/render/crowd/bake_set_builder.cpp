/*
 * Bakes a troop model's animation into meshes once per faction and troop type and lets later
 * divisions share the result. make_bake_set looks in the battle's cache and, on a miss, runs bake,
 * which poses three stopped copies of the model: p for 30 frames a second, q for 10 and r for the
 * single very far poses. The states are walked in index order, then death; a missing state among
 * the first ten leaves the set incomplete.
 */
#include "battle/render/crowd/bake_set.h"
#include "battle/render/loading/battle_loads.h"
#include "battle/render/loading/division_creation.h"
#include "battle/sim/animation_hash.h"
#include "content/content_keys.h"
#include "platform/anim/skinning.h"
#include "platform/core/log.h"

#include <string>

namespace {

// One stopped copy of the model, posed only by explicit plays and bakes.
struct baking_instance {
    plat::scene_object* object = nullptr;
    plat::animator* anim = nullptr;
    plat::skinned_mesh_renderer* skin = nullptr;
};

baking_instance copy_for_baking(plat::engine& e, plat::scene_object& objeto) {
    plat::scene_object& copia = e.instantiate(objeto);
    baking_instance b{&copia, copia.get_component_in_children<plat::animator>(true),
                      copia.get_component_in_children<plat::skinned_mesh_renderer>(true)};
    // No materials: the copies are posed, never drawn.
    if (b.skin) b.skin->clear_materials();
    return b;
}

// The mesh of a detail level on the instance's renderer; a failed load keeps its own.
plat::task<> take_lod_mesh(division_context& c, plat::skinned_mesh_renderer& skin, int nivel) {
    auto load = load_for_battle<plat::mesh>(c.e, c.d, content::lod_mesh_key(nivel, c.row.tipo, c.row.fraccion));
    const loaded<plat::mesh> malla = co_await load;
    if (!malla.asset) co_return;
    skin.set_shared_mesh(malla.asset);
    malla.asset->upload(true);
}

std::shared_ptr<plat::mesh> pose_and_bake(plat::animator& anim, plat::skinned_mesh_renderer& skin,
                                          std::string_view estado, float normalized) {
    anim.play(estado, normalized);
    // A step of zero time applies the pose just chosen without moving it on, so the bake takes
    // exactly that point: 0.0 is the first pose, 1.0 the last.
    anim.update(0.0f);
    std::shared_ptr<plat::mesh> baked = plat::bake_mesh(skin);
    baked->upload(true);
    return baked;
}

void bake_state(bake_set& set, const baking_instance& p, const baking_instance& q,
                const baking_instance& r, int k, bool materialauxiliar) {
    const std::string_view nombre = sim::nombres_estados[static_cast<std::size_t>(k)];
    // The transition records must be bound before the first state is added, because each state
    // baked below also joins their mixers.
    if (k == 0) {
        set.animacionestrans.bind(*p.anim, *p.skin);
        set.animacionestranslejos.bind(*q.anim, *q.skin);
    }
    // Appending in walk order makes the position in the vector the state index, so animaciones[7]
    // is state 7.
    set.animaciones.push_back(battle_drawing::anadir_animacion(*p.anim, nombre, *p.skin, 30,
                                                         materialauxiliar, &set.animacionestrans));
    set.animacioneslejos.push_back(battle_drawing::anadir_animacion(
        *q.anim, nombre, *q.skin, 10, materialauxiliar, &set.animacionestranslejos));
    if (nombre == "combat1") set.muylejoscombate = pose_and_bake(*r.anim, *r.skin, nombre, 0.0f);
    if (nombre == "Idle") set.muylejos = pose_and_bake(*r.anim, *r.skin, nombre, 0.0f);
}

void bake_death(bake_set& set, const baking_instance& p, bool materialauxiliar) {
    for (auto* grupo : {&set.danimacion1, &set.danimacion2, &set.danimacion3}) {
        *grupo = battle_drawing::anadir_animacion(*p.anim, "death", *p.skin, 30, materialauxiliar, nullptr);
    }
    // The three groups come from identical calls, so the first one's frame count serves for all.
    set.dframes = set.danimacion1->frames;
    set.animacionestrans.clear_weights();
    set.animacionestranslejos.clear_weights();
    set.messdeathsuelo = pose_and_bake(*p.anim, *p.skin, "death", 1.0f);
}

// The states in clip order: 0..9, then "death" at 10; a clip beyond is not baked. A
// missing state stops the walk, leaving the set incomplete.
void bake_clips(bake_set& set, const baking_instance& p, const baking_instance& q,
                const baking_instance& r, bool materialauxiliar, const std::string& modelo) {
    const std::size_t clips = p.anim->clips().size();
    // A model of 8 clips gives states 0 to 7 only; one of 14 stops after "death" at k = 10.
    for (std::size_t k = 0; k < clips && k <= sim::estadosbase; ++k) {
        const std::string_view nombre = sim::nombres_estados[k];
        if (!p.anim->has_state(sim::hash_estado(nombre))) {
            plat::log_warning("the troop model \"" + modelo + "\" has no state \"" + std::string(nombre) +
                              "\"; its divisions are drawn with animated models only");
            return;
        }
        if (k < static_cast<std::size_t>(sim::estadosbase)) {
            bake_state(set, p, q, r, static_cast<int>(k), materialauxiliar);
        } else {
            bake_death(set, p, materialauxiliar);
        }
    }
}

plat::task<> bake(division_context& c, bake_set& set) {
    plat::scene_object* objeto = c.dibujo.objeto.get();
    if (!objeto) co_return;
    // The copies are taken with no wait before the model is switched off again, so it does not
    // stay active into a later frame.
    objeto->set_active(true);
    const baking_instance p = copy_for_baking(c.e, *objeto);
    const baking_instance q = copy_for_baking(c.e, *objeto);
    const baking_instance r = copy_for_baking(c.e, *objeto);
    objeto->set_active(false);
    set.p = *p.object;
    set.q = *q.object;
    // The set keeps handles to p and q; r is temporary, so its handle lives here just for the
    // check after the loads.
    const plat::handle<plat::scene_object> tercera(*r.object);
    if (!p.anim || !p.skin || !q.anim || !q.skin || !r.anim || !r.skin) {
        plat::log_warning("the troop model \"" + c.row.modelo + "\" is not an animated model; nothing baked");
        c.e.destroy(*r.object);
        co_return;
    }
    if (p.skin->shared_mesh()) p.skin->shared_mesh()->upload(true);
    auto medio = take_lod_mesh(c, *q.skin, 2);
    co_await medio;
    auto lejos = take_lod_mesh(c, *r.skin, 3);
    co_await lejos;
    // The loads may take several frames, in which the copies can be destroyed; the handles are
    // tested before the bake uses the raw pointers.
    if (!set.p || !set.q || !tercera) co_return;
    for (plat::animator* a : {p.anim, q.anim, r.anim}) a->set_speed(0.0f);
    bake_clips(set, p, q, r, c.row.materialauxiliar, c.row.modelo);
    // Only r goes now, as its two meshes are already baked; p and q stay in the scene, held by the
    // set.
    c.e.destroy(*r.object);
    p.anim->stop();
    q.anim->stop();
}

}  // namespace

plat::task<> make_bake_set(division_context& c) {
    // Kings, dragons and giants get no set, and their division's baked pointer is left as it was.
    if (c.rec.rey || c.rec.tipo == sim::troop::dragon || c.rec.tipo == sim::troop::giant) co_return;
    const std::pair<int, int> clave{c.rec.fraccion, c.rec.tipo};
    if (const auto shared = c.d.horneados.find(clave); shared != c.d.horneados.end()) {
        bake_set& set = *shared->second;
        // A further division of the pair only raises the copy counts; nothing is baked again.
        for (auto& e : set.animaciones) ++e.copias;
        for (auto& e : set.animacioneslejos) ++e.copias;
        ++set.animacionestrans.copias;
        ++set.animacionestranslejos.copias;
        c.dibujo.baked = &set;
        co_return;
    }
    // The set enters the cache before the first wait, so another division of the pair loading
    // meanwhile finds it instead of baking its own. The map holds a unique_ptr, so the address
    // kept in the division stays valid as more sets are added.
    auto& set = *c.d.horneados.emplace(clave, std::make_unique<bake_set>()).first->second;
    c.dibujo.baked = &set;
    auto hecho = bake(c, set);
    co_await hecho;
}
