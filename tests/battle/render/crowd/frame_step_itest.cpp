/*
 * Fights the same small battle several times, once in the bare harness and then under the battle
 * manager with different cameras, qualities and frame times, and requires equal state hashes, so
 * drawing must leave the simulation alone. A second test flies a camera over the fight while a
 * component compares the division lists, distance bands and near objects with values worked out
 * afresh from the soldiers. Both tests take their orders from `attacks`, which pairs the divisions
 * the same way in each run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/sim/army_divisions.h"
#include "battle/sim/army_reader.h"
#include "battle/render/crowd/detail_bands.h"
#include "support/render/battle_loading_fixture.h"
#include "battle/sim/battle_harness.h"
#include "battle/sim/order_encoder.h"
#include "content/content_keys.h"
#include "platform/core/object_template.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/recording_backend.h"
#include "platform/terrain/terrain.h"
#include "profile/preference_keys.h"

namespace {

using test_support::battle_loading_fixture;
using tick_hashes = std::vector<std::pair<int, std::uint64_t>>;
using soldado = soldados::soldado;

// Two small armies 60 m apart, facing each other: a king and four divisions of infantry,
// archers, cavalry and spearmen.
const std::string ejercito_a = "101300560112200650132300600142400650162500650";
const std::string ejercito_b = "201350560212400650232350600242300650262250650";
// Shared by the harness and the manager runs: the hashes can match only if both give the attack on
// the same tick.
constexpr int tick_ataque = 5;

// A flat field without trees: the loaded battle is then the harness's battle.
std::shared_ptr<plat::object_template> flat_field() {
    auto t = std::make_shared<plat::object_template>("field");
    auto& ground = t->root().add_component<plat::terrain>();
    ground.set_size(600.0f, 600.0f);
    ground.set_heights(2, 2, {0.0f, 0.0f, 0.0f, 0.0f});
    return t;
}

// Gives the soldier's own number, `soy`, or -1 when the division has nobody alive. Soldiers
// without `fijo` data are passed over before their division is read.
int first_live(const soldados& b, int division) {
    for (const soldado& s : b.soldiers) {
        if (s.variable.fijo && s.variable.fijo->division == division && s.variable.vivo) {
            return s.variable.soy;
        }
    }
    return -1;
}

// Division k of each side attacks division k of the other (wrapping).
std::vector<std::pair<int, int>> attacks(const soldados& b) {
    std::map<int, std::vector<int>> por_lado;
    for (int d = 0; d < b.divisioncont; ++d) por_lado[b.divisioneslista[d].player].push_back(d);
    std::vector<std::pair<int, int>> out;
    for (const auto& [lado, propias] : por_lado) {
        // The sides are numbered 0 and 1, so 1 - lado is the enemy. Both need at least one
        // division, since the modulus below divides by the enemy's count. With five divisions
        // against three, number 3 would attack 3 % 3 = 0.
        const std::vector<int>& rivales = por_lado[1 - lado];
        for (std::size_t k = 0; k < propias.size(); ++k) {
            out.emplace_back(propias[k], rivales[k % rivales.size()]);
        }
    }
    return out;
}

// The battle's ticks as the battle manager runs them, the attacks queued before their
// tick as the harness queues them, the state hash noted after every tick that leaves the
// counter at a multiple of 23.
void watch_ticks(control::battle_manager& m, tick_hashes& out) {
    // The callback keeps references to the battle and to `out`, so both must outlive the manager's
    // last tick.
    soldados& b = m.batalla;
    m.on_tick = [&b, &out](int tick) {
        if (tick == tick_ataque) {
            for (const auto& [propia, rival] : attacks(b)) {
                // Soldiers stand for their divisions in an order: `tocado` is a living soldier of
                // the attacker and `objetivo` one of the target. Both are looked up when the tick
                // comes, so they are alive at that moment.
                const soldados::tipo_division& d = b.divisioneslista[propia];
                sim::typed_order o{.kind = sim::order_kind::attack, .tocado = first_live(b, propia),
                                   .punto = d.punto, .origen = {}, .objetivo = first_live(b, rival)};
                sim::queue_order(b, o, static_cast<float>(tick_ataque), d.player);
            }
        }
        if (tick % soldados::segundoreset2 == 0) out.emplace_back(tick, b.state_hash());
    };
}

// Gives the reference hashes with no manager, camera or drawing involved. Both army strings are
// read with the catalogue passed in, each record is placed on the field from its two cell
// coordinates, and the attacks are scripted before the run starts.
tick_hashes harness_hashes(const listasoldados& catalogo, int ticks) {
    sim::battle_config config;
    const std::string* ejercitos[] = {&ejercito_a, &ejercito_b};
    for (int p = 0; p < 2; ++p) {
        for (const sim::army_record& r : sim::read_army(*ejercitos[p], p, catalogo)) {
            config.ejercitos[p].push_back({r.fraccion, r.tipo, r.modo,
                                           sim::placement_point(p, r.celda_a, r.celda_b, 2, false)});
        }
    }
    sim::battle_harness h(config);
    for (const auto& [propia, rival] : attacks(h.batalla())) {
        h.give(sim::scripted_order{.tick = tick_ataque, .kind = sim::order_kind::attack,
                                   .division = propia, .punto = {}, .objetivo = rival});
    }
    tick_hashes out;
    h.run(ticks, [&out](int tick, std::uint64_t hash) {
        // A hash reported for tick 0, before anything has been fought, is left out of the list.
        if (tick > 0) out.emplace_back(tick, hash);
    });
    return out;
}

// How the battle is looked at while it is fought.
struct vista {
    const char* nombre;
    bool dibuja;           // the frame step runs
    float altura;          // camera height over slot 0's army
    // From 0, the lowest quality, to 1, the best; written to the preferences before the drawing is
    // configured from them.
    float calidad;
    double segundos;       // frame time
    // Copied to the player's `startMoving`, so that the frame step runs both with a camera at rest
    // and with one reported as moving.
    bool moviendo;
};

// Averages the drawn positions, `posicionesimp`, of the slot's soldiers with the height set to 0,
// so the result is a point on the ground to aim the camera at. An empty slot gives the origin
// instead of a division by zero.
plat::vec3 centre_of_slot(battle_loading_fixture& f, int player) {
    plat::vec3 suma{0.0f};
    int n = 0;
    for (std::size_t i = 0; i < f.b().soldiers.size(); ++i) {
        const soldado& s = f.b().soldiers[i];
        if (!s.variable.fijo || s.variable.fijo->player != player) continue;
        const soldados::vec3 p = f.d().soldiers[i].posicionesimp;
        suma += plat::vec3(p.x, 0.0f, p.z);
        ++n;
    }
    return n > 0 ? suma / static_cast<float>(n) : suma;
}

tick_hashes fought_hashes(const vista& v, int ticks) {
    battle_loading_fixture f;
    // Registered under terrain key 1 before the load below, which asks for battlefield 1.
    f.e().content().provide<plat::object_template>(content::terrain_key(1), [] { return flat_field(); });
    plat::graphics g(f.e(), std::make_unique<plat::recording_backend>());
    EXPECT_TRUE(f.load(ejercito_a, ejercito_b, 1));
    // The preference has to be written first, because `configurarcalidad` takes no argument and
    // works from what is stored.
    pref::write(f.prefs, pref::calidad, v.calidad);
    f.d().configurarcalidad();
    f.look_from_above(centre_of_slot(f, 0), v.altura);
    // Without a camera to draw for the frame step draws nothing.
    if (!v.dibuja) {
        f.flow().playero->camera->is_main = false;
        f.flow().playero->camera = nullptr;
    }
    f.flow().playero->startMoving = v.moviendo;
    tick_hashes out;
    watch_ticks(*f.manager, out);
    // The fight starts only after the tick callback is in place, so that the attack on tick 5 and
    // the first hashes are not missed. A long frame can carry the counter past `ticks`; the hashes
    // noted beyond it are then dropped, or the list would be longer than the harness's.
    f.b().empezada = true;
    while (f.b().tiempobucle < ticks) f.runner.run_frames(1, v.segundos);
    while (!out.empty() && out.back().first > ticks) out.pop_back();
    return out;
}

TEST(FrameStep, DrawingNeverChangesTheBattle) {
    // 920 is 40 times 23, so the last compared hash falls on the final tick.
    constexpr int ticks = 920;
    battle_loading_fixture catalogo_de;
    const tick_hashes harness = harness_hashes(*catalogo_de.catalogo, ticks);
    // Two empty or very short lists would also compare equal; this makes sure that there is a
    // battle to compare.
    ASSERT_GE(harness.size(), 15u);
    // The undrawn case is the control: if it differs too, the cause lies between manager and
    // harness and not in the drawing. The others vary height, quality, frame time and movement
    // together, to reach different bands and different numbers of ticks per frame.
    const vista vistas[] = {
        {"not drawn", false, 15.0f, 0.5f, 0.02, false},
        {"low over the army, best quality, 60 frames a second", true, 3.0f, 1.0f, 1.0 / 60.0, false},
        {"high and moving, lowest quality, 12 frames a second", true, 40.0f, 0.0f, 1.0 / 12.0, true},
        {"medium, stalling frames", true, 15.0f, 0.5f, 0.3, false},
    };
    for (const vista& v : vistas) {
        SCOPED_TRACE(v.nombre);
        const tick_hashes visto = fought_hashes(v, ticks);
        EXPECT_EQ(visto, harness);
    }
}

}  // namespace

namespace {

// The lists of every division built from scratch from the soldiers' own flags: what the
// upkeep must give after every frame step.
crowd::listas_division rebuilt(const soldados& b, battle_drawing& d, int division) {
    crowd::listas_division l;
    // Eligible divisions are the ones drawn from the baked lists; soldiers of the others have
    // objects of their own and appear here just with their shadow.
    const bool elegible = d.divisiones[division].eligible();
    for (const soldado& s : b.soldiers) {
        if (!s.variable.fijo || s.variable.fijo->division != division || !s.variable.vivo) continue;
        const soldier_drawing& sd = d.soldiers[static_cast<std::size_t>(s.variable.soy)];
        const sim::vista_soldado& v = d.vistas[static_cast<std::size_t>(s.variable.soy)];
        if (!v.visibles) continue;
        // Comes before the near and eligibility tests on purpose: a visible soldier drawn with its
        // own object still has its shadow in the list.
        l.transformList.push_back(sd.sombramatrix);
        if (v.cerca || !elegible) continue;
        const plat::mat4& m = sd.matrix;
        // Very far soldiers are split by whether they fight and not by state, so they need no list
        // index.
        if (sd.muylejos) {
            (s.variable.combate ? l.transformListMuyLejoscombate : l.transformListMuyLejos).push_back(m);
            continue;
        }
        // The list follows `estadosant`, the state the soldier was last drawn under. The
        // simulation may already want another one in `estados` that is still waiting for its
        // transition.
        const int k = d.asociacionlistas.at(sd.estadosant);
        (sd.lejos ? l.transformListCerca2 : l.transformListCerca)[k].push_back(m);
    }
    return l;
}

// Vectors compare element by element, so the matrices must be equal and also stand in the
// soldiers' order. A list with the right matrices in another order counts as different.
bool same_lists(const crowd::listas_division& a, const crowd::listas_division& b) {
    return a.transformListCerca == b.transformListCerca &&
           a.transformListCerca2 == b.transformListCerca2 &&
           a.transformListMuyLejos == b.transformListMuyLejos &&
           a.transformListMuyLejoscombate == b.transformListMuyLejoscombate &&
           a.transformList == b.transformList;
}

// After every frame step: the lists equal their rebuild, every band flag matches the
// soldier's distance, kings are drawn with their own objects, at most one soldier of a
// baked division turned near.
class crowd_checks final : public plat::component {
public:
    crowd_checks(soldados& b, battle_drawing& d, int& frames_ok) : b_(b), d_(d), frames_ok_(frames_ok) {}

protected:
    void late_update() override {
        battle_drawing& d = d_;
        // Failures are gathered in a flag instead of ending the check, so one bad frame is left
        // out of `frames_ok_` and the following frames are still examined.
        bool bien = true;
        for (int k = 0; k < b_.divisioncont; ++k) {
            if (!same_lists(d.divisiones[k].listas, rebuilt(b_, d, k))) {
                ADD_FAILURE() << "division " << k << " lists differ from their rebuild at tick "
                              << b_.tiempobucle;
                bien = false;
            }
        }
        // Counted over the whole battle and not per division: one soldier at most may turn near in
        // a frame.
        int nuevos_cerca = 0;
        for (const soldado& s : b_.soldiers) {
            const int k = s.variable.fijo->division;
            const soldados::tipo_division& td = b_.divisioneslista[k];
            const division_drawing& dd = d.divisiones[k];
            const sim::vista_soldado& visto = d.vistas[s.variable.soy];
            if (!s.variable.vivo || !visto.visibles) continue;
            const soldier_drawing& sd = d.soldiers[s.variable.soy];
            if (!dd.eligible()) {
                // Kings take this path: a visible one must be marked near and have a living
                // object, whatever its distance.
                bien &= visto.cerca && sd.objeto.alive();
                continue;
            }
            nuevos_cerca += visto.cerca && !cerca_antes_[s.variable.soy];
            if (visto.cerca) continue;
            // A copy, so that zeroing the near distances does not alter the drawing's own
            // settings. Near soldiers have already been skipped, and just the two outer limits are
            // read from the result.
            crowd::distancias_calidad q = d.calidad;
            q.discerca = q.discercac = 0.0f;
            const crowd::distancias_banda v = crowd::band_distances(td.tipobueno, q);
            bien &= sd.muylejos == (visto.distan > v.muylejos);
            // The bands exclude each other: a soldier beyond `muylejos` is also beyond `lejos` in
            // distance, but must carry only the first flag.
            bien &= sd.lejos == (!sd.muylejos && visto.distan > v.lejos);
        }
        bien &= nuevos_cerca <= 1;
        cerca_antes_.resize(b_.soldiers.size());
        for (const soldado& s : b_.soldiers) cerca_antes_[s.variable.soy] = d.vistas[s.variable.soy].cerca;
        if (bien) ++frames_ok_;
    }

private:
    soldados& b_;
    battle_drawing& d_;
    int& frames_ok_;
    std::vector<bool> cerca_antes_;
};

TEST(FrameStep, ListsBandsAndNearObjectsHoldThroughAFoughtBattleSeenFromAMovingCamera) {
    battle_loading_fixture f;
    plat::graphics g(f.e(), std::make_unique<plat::recording_backend>());
    ASSERT_TRUE(f.load(ejercito_a, ejercito_b, 1));
    tick_hashes ignorados;
    // Needed for the attack orders it queues, without which the armies would not be sent at each
    // other; the hashes it collects are not looked at.
    watch_ticks(*f.manager, ignorados);
    int frames_ok = 0;
    f.e().create_object("checks").add_component<crowd_checks>(f.b(), f.d(), frames_ok);
    f.b().empezada = true;
    const plat::vec3 a = centre_of_slot(f, 0);
    const plat::vec3 c = centre_of_slot(f, 1);
    // A fixed seed repeats the same camera jumps and frame times in each run, so a failure can be
    // reproduced.
    plat::random r(7);
    constexpr int frames = 900;
    int muertos = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // Glide from one army to the other and back, rising and falling; now and then
        // stop, or jump somewhere else.
        const float t = static_cast<float>(frame % 300) / 300.0f;
        // Runs from 0 to 1 and back over 300 frames: 0.5 at frame 75, 1 over the other army at
        // frame 150, 0.5 again at frame 225.
        const float ida = t < 0.5f ? 2.0f * t : 2.0f - 2.0f * t;
        // Two rises in each 300 frames: 2 m at frame 0, 40 m at frame 75 and 2 m again at frame
        // 150. The camera is thus low over the armies and high between them, and crosses the
        // distance bands both ways.
        const float altura = 2.0f + 38.0f * (0.5f - 0.5f * std::cos(6.2831853f * t * 2.0f));
        plat::vec3 hacia = a + (c - a) * ida;
        // The offset lasts a single frame, because `hacia` is worked out anew in each pass; the
        // next frame jumps back to the path and stirs the bands a second time.
        if (r.range(0, 60) == 0) hacia += plat::vec3(r.range(-80.0f, 80.0f), 0, r.range(-80.0f, 80.0f));
        f.look_from_above(hacia, altura);
        // Still for 40 frames, then moving for 80: frames 0 to 39 are still, 40 to 119 moving, 120
        // to 159 still again.
        f.flow().playero->startMoving = (frame / 40) % 3 != 0;
        f.runner.run_frames(1, r.range(0, 4) == 0 ? 0.1 : 1.0 / 30.0);
    }
    for (const soldado& s : f.b().soldiers) muertos += !s.variable.vivo;
    // Equality also catches a check that did not run: a frame in which `late_update` was skipped
    // would be missing from the count.
    EXPECT_EQ(frames_ok, frames);
    EXPECT_GT(muertos, 20) << "the battle was fought while it was watched";
}

}  // namespace
