/*
 * Runs the loading of a battle from start to finish, or breaks it off on purpose, and checks the
 * state it leaves. Frames are driven by the fixture's runner, so loads finish over simulated time
 * and a test can stop between two of them. Content that a test replaces, the hud and the
 * preferences have to be in place before load is called. The last tests compare whole battles
 * through state_hash and soldier_state, which have to match exactly, first between loads of
 * different length and then against the battle harness.
 */
#include "battle/control/hud/hud_build.h"
#include "battle/sim/army_divisions.h"
#include "battle/sim/army_reader.h"
#include "battle/render/loading/loading_rules.h"
#include "support/render/battle_loading_fixture.h"
#include "battle/sim/battle_harness.h"
#include "content/content_keys.h"
#include "platform/core/random.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/terrain/terrain.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "profile/preference_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test_support::battle_loading_fixture;

// Terrain content is keyed by ground and not by map, so a test that replaces the terrain of
// several maps has to translate the number first.
int loading_rules_suelo(int mapa) { return loading_rules::terrain_of(mapa).suelo; }

const std::string army(sim::default_army);

struct loading : ::testing::Test, battle_loading_fixture {
    // Loads the default army against itself on map 1.
    bool load_default(int mapa = 1) { return load(army, army, mapa); }

    // Looks only at the scene's root objects, so a match that hangs under another object is not
    // counted.
    std::size_t objects_named(std::string_view prefix) {
        std::size_t n = 0;
        const plat::scene& s = *e().active_scene();
        for (std::size_t i = 0; i < s.root_count(); ++i) n += s.root(i).name().starts_with(prefix);
        return n;
    }
};

TEST_F(loading, AFailedLoadOfTheTerrainOrOfATroopModelStopsLoadingAndSaysWhat) {
    struct failing_case {
        std::string key;
        std::string named;
    };
    // One key fails at the terrain and the other at a troop's model; the message has to name the
    // thing that failed, not just report a failure.
    for (const failing_case& c : {failing_case{content::terrain_key(1), "terrain of map 1"},
                                  {content::model_key("arquero1"), "arquero1"}}) {
        SCOPED_TRACE(c.key);
        battle_loading_fixture f;
        // A provider that returns null stands for content that cannot be loaded. It has to be
        // registered before load asks for the key.
        f.e().content().provide<plat::object_template>(c.key, [] { return nullptr; });
        ASSERT_TRUE(f.load(army, army)) << "loading ends";
        // The checks below dereference the optional, so the test has to stop here if it is empty.
        ASSERT_TRUE(f.d().load_failure.has_value());
        EXPECT_NE(f.d().load_failure->find(c.named), std::string::npos) << *f.d().load_failure;
        EXPECT_FALSE(f.d().todocargado);
        EXPECT_TRUE(f.b().soldiers.empty()) << "the battle does not start";
    }
}

TEST_F(loading, ClosingTheManagerWhileLoadingCancelsTheLoading) {
    session().mapa = 1;
    ASSERT_TRUE(run_until([this] { return d().todolisto; }));
    d().rungame({army, army, {}, {}});
    // Stops in the middle of loading, when some divisions are decoded and their flags already
    // stand in the scene.
    ASSERT_TRUE(run_until([this] { return d().decoded.size() >= 3; }));
    const std::size_t flags = objects_named("banderamarca");
    ASSERT_GE(flags, 3u);
    e().destroy(manager->object());
    // The object that owned the manager is being destroyed, so the pointer must not be used again.
    manager = nullptr;
    // 400 frames of 0.02 are 8 seconds, time for a pending load to come back and show itself by
    // adding a flag or creating the soldiers' object.
    runner.run_frames(400, 0.02);
    EXPECT_EQ(objects_named("banderamarca"), flags) << "nothing resumes into the gone manager";
    EXPECT_EQ(e().find_object("soldados", true), nullptr);
}

TEST_F(loading, ClosingTheManagerFreesTheBakedMeshesOnce) {
    ASSERT_TRUE(load_default());
    // Weak pointers watch the meshes without keeping them alive; shared ones would hold every mesh
    // and the check at the end could not pass.
    std::vector<std::weak_ptr<plat::mesh>> baked;
    for (const auto& [clave, set] : d().horneados) {
        for (const auto& m : {set->muylejos, set->muylejoscombate, set->messdeathsuelo}) baked.push_back(m);
    }
    // With no meshes collected the last loop would pass without checking anything.
    ASSERT_FALSE(baked.empty());
    e().destroy(manager->object());
    manager = nullptr;
    runner.run_frames(2, 0.02);
    for (const auto& m : baked) EXPECT_TRUE(m.expired());
}

TEST_F(loading, BuildingsAndTreesOfTheMapBecomeObstacles) {
    ASSERT_TRUE(load_default(2));
    ASSERT_TRUE(d().todocargado);
    EXPECT_EQ(b().edificios.size(), 5u) << "four houses and the walled block";
    EXPECT_EQ(b().canted, -6);
    ASSERT_FALSE(b().arboles.empty());
    for (std::size_t n = 0; n < b().arboles.size(); ++n) {
        const soldados::soldadovar& arbol = b().arboles[n];
        // Trees are numbered downwards from just below canted: with canted at -6 the first is -7
        // and the next -8.
        EXPECT_EQ(arbol.soy, b().canted - 1 - static_cast<int>(n));
        // Positions in the simulation are a thousand to the world unit, so these bounds are 60 and
        // 540 on the field.
        EXPECT_GT(arbol.posiciones.x, 60000.0f);
        EXPECT_LT(arbol.posiciones.x, 540000.0f);
        EXPECT_GT(arbol.posiciones.z, 60000.0f);
        EXPECT_LT(arbol.posiciones.z, 540000.0f);
    }
    const plat::scene_object* marca = e().find_object("manzanaindi");
    ASSERT_NE(marca, nullptr);
    EXPECT_FLOAT_EQ(marca->transform().position().x, 500.0f);
    EXPECT_FLOAT_EQ(marca->transform().position().z, 300.0f);
}

// A flat 600 x 600 field at the origin with trees at world (x, z) of given kinds.
std::shared_ptr<plat::object_template> field_with_trees(std::vector<plat::tree_instance> trees) {
    auto t = std::make_shared<plat::object_template>("field");
    auto& ground = t->root().add_component<plat::terrain>();
    ground.set_size(600.0f, 600.0f);
    // Four equal corner heights make the ground flat.
    ground.set_heights(2, 2, {0.0f, 0.0f, 0.0f, 0.0f});
    // Seven prototypes make the kinds 0 to 6 valid, which covers the 1, 2 and 6 used by the tests.
    ground.set_tree_prototypes(std::vector<plat::tree_prototype>(7));
    ground.set_tree_instances(std::move(trees));
    return t;
}

// An instance's place is a fraction of the field's size: x = 150 becomes 0.25.
plat::tree_instance tree_at(float x, float z, int prototype) { return {{x / 600.0f, z / 600.0f}, prototype}; }

TEST_F(loading, TreesInsideTheFieldOfTheKindsTheMapCountsAreObstacles) {
    // The trees at x = 60 and z = 540 stand exactly on the border and are left out, while those at
    // 60.5 and 539 are just inside and can count.
    const std::vector<plat::tree_instance> trees = {
        tree_at(100, 100, 6), tree_at(200, 100, 2), tree_at(60, 300, 6),
        tree_at(60.5f, 300, 6), tree_at(300, 540, 1), tree_at(300, 539, 1)};
    struct map_case {
        int mapa;
        std::vector<float> x_counted;
    };
    // Map 1 counts kind 6 only, map 0 adds kind 1 and map 3 adds kind 2 as well. The expected x
    // values follow the order of the instance list, because the obstacles are compared by index.
    for (const map_case& c : {map_case{1, {100, 60.5f}}, {0, {100, 60.5f, 300}}, {3, {100, 200, 60.5f, 300}}}) {
        SCOPED_TRACE(c.mapa);
        battle_loading_fixture f;
        const int suelo = loading_rules_suelo(c.mapa);
        // The provider reads trees by reference when the terrain is asked for, so the list has to
        // outlive the load.
        f.e().content().provide<plat::object_template>(content::terrain_key(suelo),
                                                       [&trees] { return field_with_trees(trees); });
        ASSERT_TRUE(f.load(army, army, c.mapa));
        ASSERT_EQ(f.b().arboles.size(), c.x_counted.size());
        for (std::size_t n = 0; n < c.x_counted.size(); ++n) {
            EXPECT_FLOAT_EQ(f.b().arboles[n].posiciones.x, c.x_counted[n] * 1000.0f) << n;
        }
    }
}

TEST_F(loading, WithTheBattlesHudLoadingLaysItOutAndShowsTheArmies) {
    // The hud has to exist before loading, which looks up its objects to lay them out and fill
    // them in.
    control::build_battle_hud(*e().active_scene(), flow(), manager->object());
    ASSERT_TRUE(load(army, "601587199612100300"));
    ASSERT_TRUE(d().todocargado);
    // The layout is designed for a width of 1500, and positions and scale both grow with the
    // screen's width: at 3000 the factor is 2 and the x of 72 becomes 144.
    const float auxpm = static_cast<float>(plat::screen::width()) / 1500.0f;
    const plat::scene_object* volumen = e().find_object("volumen", true);
    ASSERT_NE(volumen, nullptr);
    EXPECT_FALSE(volumen->active_self()) << "the table's buttons start hidden";
    EXPECT_FLOAT_EQ(volumen->transform().local_scale().x, auxpm);
    const plat::vec2 at = volumen->get_component<plat::rect_transform>()->anchored_position();
    EXPECT_FLOAT_EQ(at.x, 72.0f * auxpm);
    EXPECT_FLOAT_EQ(at.y, 180.0f * auxpm);
    EXPECT_FALSE(e().find_object("infointro", true)->active_self());
    const auto text_of = [this](const char* name) {
        return e().find_object(name, true)->get_component_in_children<plat::text>(true)->content();
    };
    EXPECT_EQ(text_of("vidsold1"), "100");
    EXPECT_EQ(text_of("vidsold2a"), std::to_string(b().Sizes[1]));
    // The rival's records begin with faction 6, and the icon checked below has to show the same
    // clan.
    EXPECT_EQ(d().fraccionrival[1], 6);
    const plat::image* icono = e().find_object("image8", true)->get_component<plat::image>();
    // Without this check two missing sprites would compare equal and the next line would pass.
    ASSERT_NE(icono->sprite(), nullptr);
    EXPECT_EQ(icono->sprite(), e().content().builtin<plat::sprite>(content::clan_sprite_name(6)));
}

TEST_F(loading, AStoryBattleSetsTheStreaksAsideAndACustomOneLeavesThem) {
    for (const bool custom : {false, true}) {
        SCOPED_TRACE(custom ? "custom" : "story");
        battle_loading_fixture f;
        // The preferences belong to this pass's own fixture, so vicaux and vicauxm start unset and
        // read as 0 unless loading writes them.
        pref::write(f.prefs, pref::vic, 4);
        pref::write(f.prefs, pref::vicm, 7);
        f.session().jugar = true;
        ASSERT_TRUE(f.load(army, army, 1, [&](control::battle_manager& m, test_support::battle_loading_fixture::armies&) { m.sesion.modocustom = custom; }));
        // A story battle moves 4 and 7 into the auxiliary keys and leaves 0 behind; a custom one
        // keeps them where they were. Both raise veces to 1.
        EXPECT_EQ(pref::read(f.prefs, pref::vic), custom ? 4 : 0);
        EXPECT_EQ(pref::read(f.prefs, pref::vicaux), custom ? 0 : 4);
        EXPECT_EQ(pref::read(f.prefs, pref::vicm), custom ? 7 : 0);
        EXPECT_EQ(pref::read(f.prefs, pref::vicauxm), custom ? 0 : 7);
        EXPECT_EQ(pref::read(f.prefs, pref::veces), 1);
        EXPECT_FALSE(f.session().partidaonline);
    }
}

// What the simulation holds of every soldier after loading.
std::vector<float> soldier_state(const soldados& b) {
    std::vector<float> out;
    for (const soldados::soldado& s : b.soldiers) {
        // The values are compared with plain equality, so a difference in the last bit of one
        // float is enough to fail.
        for (const float v : {s.variable.posiciones.x, s.variable.posiciones.z, s.aum.x, s.aum.z,
                              s.posbase.x, s.posbase.z, s.destinos3.x, s.destinos3.z}) {
            out.push_back(v);
        }
        for (const int v : {s.conframe, s.conframe2, s.fila, s.columna, s.vida, s.parreal}) {
            out.push_back(static_cast<float>(v));
        }
    }
    return out;
}

// Frame by frame, presentation draws from the app's generator, as effects and idle
// variety do, never from the battle's.
class presentation_draws final : public plat::component {
protected:
    void update() override {
        // Five draws a frame would shift the battle's random sequence if the two shared a
        // generator, and the comparison would then fail.
        for (int i = 0; i < 5; ++i) plat::random::app().value();
    }
};

TEST_F(loading, TheSameArmiesGiveTheSameBattleWhateverTheLoadsTakeAndTheScreenDraws) {
    const std::string rival = "201587199212100300232200300242300300253400300293500300";
    std::vector<std::vector<float>> loaded;
    std::vector<std::uint64_t> hashes;
    std::vector<int> frames;
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        battle_loading_fixture f;
        plat::random latencias(seed);
        // Seed 1 loads without delay, while 2 and 3 delay each request by a random amount. Seed 3
        // also draws random numbers for the screen, so the passes vary both things that must not
        // matter.
        f.delay = [&latencias, seed](std::string_view) { return seed == 1 ? 0 : latencias.range(0, 4); };
        if (seed == 3) f.e().create_object("effects").add_component<presentation_draws>();
        int frame = 0;
        f.e().on_draw([&frame] { ++frame; });
        ASSERT_TRUE(f.load(army, rival));
        ASSERT_TRUE(f.d().todocargado);
        frames.push_back(frame);
        loaded.push_back(soldier_state(f.b()));
        hashes.push_back(f.b().state_hash());
    }
    // The loads must really have taken different numbers of frames; otherwise the equal states
    // below would prove nothing about timing.
    EXPECT_NE(frames[0], frames[1]);
    EXPECT_NE(frames[1], frames[2]);
    // The soldiers' values are compared as well as the hashes, since a hash alone does not tell
    // which value went astray.
    EXPECT_EQ(loaded[0], loaded[1]);
    EXPECT_EQ(loaded[0], loaded[2]);
    EXPECT_EQ(hashes[0], hashes[1]);
    EXPECT_EQ(hashes[0], hashes[2]);
}

sim::battle_config harness_config(const std::string& a, const std::string& b, const listasoldados& catalogo) {
    sim::battle_config config;
    const std::array<const std::string*, 2> armies = {&a, &b};
    for (int p = 0; p < 2; ++p) {
        for (const sim::army_record& r : sim::read_army(*armies[p], p, catalogo)) {
            // The point is computed for two players offline, the setting in which the battle is
            // loaded. Another setting would move slot 1 and the two battles would differ from the
            // start.
            config.ejercitos[p].push_back(
                {r.fraccion, r.tipo, r.modo, sim::placement_point(p, r.celda_a, r.celda_b, 2, false)});
        }
    }
    return config;
}

TEST_F(loading, ALoadedBattleIsTheHarnesssBattleOfTheSameArmies) {
    const std::string rival = "201587199212100300232200300242300300253400300";
    // Without trees the loaded battle is the harness's battle of the same armies.
    e().content().provide<plat::object_template>(content::terrain_key(1), [] { return field_with_trees({}); });
    ASSERT_TRUE(load(army, rival));
    ASSERT_TRUE(d().todocargado);
    sim::battle_harness h(harness_config(army, rival, *catalogo));
    EXPECT_EQ(b().state_hash(), h.batalla().state_hash());
    EXPECT_EQ(soldier_state(b()), soldier_state(h.batalla()));
}

}  // namespace
