/*
 * Runs `hand_over` on one soldier through a table of situations and checks both the list it ends
 * up in and the state written back to the simulation. A soldier already listed changes state only
 * when its division's transition wraps; one that enters a band takes the wanted state at once, and
 * a near one has no list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/render/crowd/animation_tables.h"
#include "battle/render/crowd/frame_walk.h"

namespace {

using crowd::banda;
using crowd::lugar;

// Positions in the animation tables, not state hashes; `hash_of` converts them where a soldier's
// fields are filled.
constexpr int walk = 0;
constexpr int run = 1;
constexpr int combat1 = 4;
const int walk_a_combat = animation_index::transition(walk, combat1);

struct caso {
    const char* nombre;
    lugar antes;      // where the soldier was listed
    int estadosant;   // the value it was listed under
    int estados;      // what the simulation wants now
    // -1 while no transition is under way.
    int preestados;
    bool envuelta;    // the division's transition wrapped this frame
    bool lejos, muylejos, cerca;
    lugar ahora;
    int estados_despues;
};

// A transition has no state hash: soldiers carry its table index as it is, while a plain state is
// stored by its hash.
int hash_of(int indice) {
    return animation_index::is_transition(indice) ? indice : animation_index::state_hash(indice);
}

TEST(TransitionHandOver, ABakedSoldierIsListedUnderTheValueTheTransitionRuleGives) {
    const lugar walk_media{banda::media, walk, false};
    const lugar trans_media{banda::media, walk_a_combat, false};
    // Read in order, the cases follow one change. Walk stays listed while `envuelta` is false, the
    // first wrap lists `walk_a_combat`, and the next lists `combat1`. If `estados` has become
    // `run` by then, `run` is listed instead, with no second transition.
    const std::vector<caso> casos = {
        {"unchanged", walk_media, walk, walk, -1, true, false, false, false, walk_media, walk},
        {"a change waits for the wrap", walk_media, walk, combat1, -1, false, false, false, false,
         walk_media, combat1},
        {"on the wrap the transition is listed", walk_media, walk, combat1, -1, true, false, false,
         false, trans_media, walk_a_combat},
        {"a listed transition shows its whole cycle", trans_media, walk_a_combat, walk_a_combat, 1,
         false, false, false, false, trans_media, walk_a_combat},
        {"and hands over to its target on the next wrap", trans_media, walk_a_combat,
         walk_a_combat, 1, true, false, false, false, {banda::media, combat1, false}, combat1},
        {"a newer state is taken straight on that wrap", trans_media, walk_a_combat, run, 1, true,
         false, false, false, {banda::media, run, false}, run},
        {"entering the band takes the wanted state at once", lugar{}, walk, combat1, -1, false,
         false, false, false, {banda::media, combat1, false}, combat1},
        {"the far band follows the same rule", {banda::lejana, walk, false}, walk, combat1, -1,
         true, true, false, false, {banda::lejana, walk_a_combat, false}, walk_a_combat},
        {"very far: the fighting list", walk_media, walk, walk, -1, false, false, true, false,
         {banda::muy_lejana, 0, true}, walk},
        {"near: no list", walk_media, walk, combat1, -1, true, false, false, true, lugar{},
         combat1},
    };
    soldados b;
    battle_session sesion;
    battle_drawing d{b, sesion};
    // Has to come before the cases, which look up list indices by state hash.
    d.build_animation_tables();
    b.soldiers.resize(1);
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        crowd::paso_frame p(b, d, d.frame);
        crowd::division_en_curso dv;
        dv.envuelta = c.envuelta;
        // Soldier 0 of the battle, as each case finds it.
        soldados::soldado& s = b.soldiers[0] = {};
        d.soldiers.assign(1, {});
        d.vistas.assign(1, {});
        soldier_drawing& sd = d.soldiers[0];
        sim::vista_soldado& v = d.vistas[0];
        sd.listado = c.antes;
        v.visibles = true;
        // Set for all cases, but it shows only in the very far one, where it selects the fighting
        // list.
        s.variable.combate = true;
        sd.estadosant = hash_of(c.estadosant);
        s.estados = hash_of(c.estados);
        sd.preestados = c.preestados;
        sd.lejos = c.lejos;
        sd.muylejos = c.muylejos;
        v.cerca = c.cerca;
        // Ties together the soldier's three records; the change to `estados` checked below is made
        // through it.
        crowd::turno t(s, sd, v);
        EXPECT_EQ(crowd::hand_over(p, dv, t), c.ahora);
        EXPECT_EQ(s.estados, hash_of(c.estados_despues));
    }
}

}  // namespace
