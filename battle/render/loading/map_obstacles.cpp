/*
 * Gathers a map's obstacles from two sources and hands them to the battle: a recursive walk down
 * the building hierarchy, then the terrain's trees as one list. A missing hierarchy or terrain
 * skips its part without affecting the other.
 */
#include "battle/render/loading/map_obstacles.h"

#include "battle/render/loading/loading_rules.h"
#include "battle/sim/soldados.h"
#include "platform/core/engine.h"
#include "platform/core/object_template.h"

#include <vector>

namespace {

// The walled block's indicator at its centre, just above the ground.
void mark_block(battle_drawing& d, plat::vec3 local) {
    plat::engine& e = d.engine();
    const auto indicador = e.content().builtin<plat::object_template>("indicador");
    if (!indicador) return;
    // The marker is shifted by 300 on both axes from the building's local position, so a local x
    // of 350 puts it at 50. The battle receives the unshifted position.
    const float x = local.x - 300.0f;
    const float z = local.z - 300.0f;
    const plat::terrain* t = d.terreno.get();
    const float suelo = t ? t->height_at(x, z) : 0.0f;
    plat::scene_object& marca = e.instantiate(indicador->root());
    marca.set_name("manzanaindi");
    marca.transform().set_position({x, suelo + 0.07f, z});
}

// Visits a parent before its children and goes below buildings too, so one nested in another is
// also entered. The position is relative to the direct parent; no offsets are added up on the way
// down.
void walk_buildings(battle_drawing& d, plat::scene_object& o) {
    const plat::vec3 local = o.transform().local_position();
    const bool casa = o.name() == "casa";
    const bool manzana = o.name() == "manzana";
    if (casa || manzana) d.b.enter_building({local.x, local.y, local.z}, manzana);
    if (manzana) mark_block(d, local);
    for (std::size_t i = 0; i < o.child_count(); ++i) walk_buildings(d, o.child(i));
}

std::vector<sim::vec3> counted_trees(const battle_drawing& d, const plat::terrain& t) {
    std::vector<sim::vec3> troncos;
    const plat::vec3 origen = t.position();
    for (const plat::tree_instance& arbol : t.tree_instances()) {
        if (!loading_rules::tree_counts(d.session.mapa, arbol.prototype_index)) continue;
        // Tree positions are fractions of the terrain's size, and their second coordinate runs
        // along its length. With a width of 400 and an origin of -300, 0.25 becomes x = -200.
        troncos.push_back({arbol.position.x * t.width() + origen.x, 0.0f,
                           arbol.position.y * t.length() + origen.z});
    }
    return troncos;
}

}  // namespace

void enter_map_obstacles(battle_drawing& d) {
    if (plat::scene_object* edificios = d.engine().find_object("edificios", true)) {
        walk_buildings(d, *edificios);
    }
    if (const plat::terrain* t = d.terreno.get()) d.b.enter_trees(counted_trees(d, *t));
}
