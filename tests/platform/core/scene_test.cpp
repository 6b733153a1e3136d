/*
 * Checks loading and unloading of scenes by index and by key, in single and additive mode, along
 * with the ways a request can fail. register_scenes gives the engine builder functions that fill a
 * scene when it is loaded, and scene_fixture does this before each test. A request returns an
 * operation at once and is carried out in the next frame, so the tests call frame() before they
 * read a result or look up an object.
 */
#include "platform/core/headless_runner.h"
#include "platform/core/waits.h"
#include "support/platform/log_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stays across every scene load, as an app manager does.
class keeper : public plat::component {
public:
    std::string loaded_name;
    std::uint64_t loaded_at = 0;

    // The component has to survive the load it asks for, since a single load removes the replaced
    // scene's objects; awake has therefore moved its object to the persistent scene. key is taken
    // by value, so it lives in the coroutine's own frame.
    plat::routine change_to(std::string key) {
        auto load = engine().load_scene(std::move(key));
        const plat::scene_handle loaded = co_await load;
        loaded_name = loaded->name();
        loaded_at = engine().time().frame_count();
    }

protected:
    void awake() override { engine().keep_across_loads(object()); }
};

class field_reader : public plat::component {
public:
    int speed = 0;
    // -1 tells an awake that has not run from one that read the default speed of 0.
    int speed_at_awake = -1;

protected:
    void awake() override { speed_at_awake = speed; }
};

// Registering only stores the builders: the one that throws does no harm here and fails later,
// when its scene is loaded.
void register_scenes(plat::engine& e) {
    e.register_scene(0, "start", [](plat::scene& s) {
        s.create_object("tienda").add_component<keeper>();
        s.create_object("loadingini").create_child("circulo");
    });
    e.register_scene(1, "transition", [](plat::scene& s) { s.create_object("cover"); });
    e.register_scene("tessavar", [](plat::scene& s) {
        // speed is set after add_component has returned, yet awake has to see 5, so components
        // must not wake until the builder is done.
        s.create_object("menu").add_component<field_reader>().speed = 5;
    });
    e.register_scene("broken", [](plat::scene& s) {
        // Created ahead of the throw, so that a test can check that a partly built scene is
        // discarded.
        s.create_object("half");
        throw std::runtime_error("no terrain");
    });
}

struct scene_fixture : ::testing::Test {
    scene_fixture() { register_scenes(e); }
    void frame() { runner.run_frames(1, 0.02); }
    // Has to stay declared before e, which binds to this runner's engine; members are initialised
    // in declaration order.
    plat::headless_runner runner;
    plat::engine& e = runner.engine();
};

TEST_F(scene_fixture, SingleAndAdditiveLoadsAndTheObjectsThatSurvive) {
    const auto start = e.load_scene(0);
    EXPECT_FALSE(start.done()) << "a load runs at the start of the next frame";
    frame();
    ASSERT_TRUE(start.succeeded());
    EXPECT_EQ(e.scene_count(), 1u) << "the single load replaced the empty scene";
    EXPECT_EQ(e.active_scene()->name(), "start");
    ASSERT_NE(e.find_object("tienda"), nullptr);
    EXPECT_EQ(e.find_object("tienda")->scene(), &e.persistent_scene());
    // Handles can be asked about an object after it is gone, which the checks after the last load
    // depend on.
    const plat::handle<plat::scene_object> tienda(e.find_object("tienda"));
    const plat::handle<plat::scene_object> circle(e.find_object("circulo"));

    const auto transition = e.load_scene(1, plat::load_mode::additive);
    frame();
    ASSERT_TRUE(transition.succeeded());
    EXPECT_EQ(e.scene_count(), 2u);
    EXPECT_EQ(e.active_scene()->name(), "start") << "an additive load leaves the active scene";
    const plat::handle<plat::scene_object> cover(e.find_object("cover"));
    ASSERT_TRUE(cover.alive());

    // The default mode is single and replaces both loaded scenes, so the count goes from 2 to 1.
    const auto menu = e.load_scene("tessavar");
    frame();
    ASSERT_TRUE(menu.succeeded());
    EXPECT_EQ(e.scene_count(), 1u);
    EXPECT_EQ(e.active_scene()->name(), "tessavar");
    EXPECT_TRUE(tienda.alive());
    EXPECT_FALSE(circle.alive());
    EXPECT_FALSE(cover.alive());
    EXPECT_FALSE(transition.value().alive()) << "the replaced scene's handle reads as gone";
    ASSERT_NE(e.find_object("menu"), nullptr);
}

TEST_F(scene_fixture, TheBuilderSetsFieldsBeforeAwake) {
    e.load_scene("tessavar");
    frame();
    EXPECT_EQ(e.find_object("menu")->get_component<field_reader>()->speed_at_awake, 5);
}

TEST_F(scene_fixture, ALoadIsAwaitedAndReportsItsCompletionOnce) {
    e.load_scene(0);
    frame();
    keeper& k = *e.find_object("tienda")->get_component<keeper>();
    int completions = 0;
    // The single load has to be requested before the additive one below. In the other order it
    // would replace the transition scene and leave one scene instead of two.
    k.start_routine(k.change_to("tessavar"));
    e.load_scene(1, plat::load_mode::additive).on_completed([&](const auto& p) {
        // A failure adds 100, so a final 1 rules out both a failure and a second call.
        completions += p.succeeded() ? 1 : 100;
    });
    frame();
    frame();
    EXPECT_EQ(k.loaded_name, "tessavar");
    EXPECT_EQ(k.loaded_at, 2u) << "resumed in the frame that loaded the scene";
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(e.scene_count(), 2u);
}

TEST_F(scene_fixture, UnloadRemovesAScenesObjectsAndRefusesWhatItCannotDo) {
    test_support::log_capture log;
    e.load_scene("tessavar");
    // Requests made before the same frame are carried out in order: tessavar replaces the empty
    // scene, then transition is added to it.
    const auto transition = e.load_scene(1, plat::load_mode::additive);
    frame();
    const plat::scene_handle cover_scene = transition.value();

    const auto unloaded = e.unload_scene(cover_scene);
    frame();
    EXPECT_TRUE(unloaded.succeeded());
    EXPECT_EQ(e.find_object("cover"), nullptr);
    EXPECT_FALSE(cover_scene.alive());

    // Two different refusals: a scene that is already gone, and the last one left. Both come back
    // as failed operations.
    const auto again = e.unload_scene(cover_scene);
    const auto last = e.unload_scene(plat::scene_handle(e.active_scene()));
    frame();
    EXPECT_TRUE(again.failed());
    EXPECT_TRUE(last.failed()) << "the only loaded scene stays";
    EXPECT_NE(e.find_object("menu"), nullptr);
    EXPECT_TRUE(log.contains("only loaded scene"));
}

TEST_F(scene_fixture, AnUnknownOrBrokenSceneFailsWithALogLineAndUnloadsNothing) {
    test_support::log_capture log;
    e.load_scene("tessavar");
    frame();
    // This and the next request are single loads. Had they unloaded first and looked up the scene
    // afterwards, menu would be gone.
    const auto unknown = e.load_scene("nowhere");
    const auto no_index = e.load_scene(7);
    const auto broken = e.load_scene("broken", plat::load_mode::additive);
    frame();
    EXPECT_TRUE(unknown.failed());
    EXPECT_TRUE(no_index.failed());
    EXPECT_TRUE(broken.failed());
    // The engine catches what the builder throws and hands its text on through the operation.
    EXPECT_EQ(broken.error_message(), "no terrain");
    EXPECT_EQ(e.find_object("half"), nullptr) << "a broken builder leaves nothing behind";
    EXPECT_NE(e.find_object("menu"), nullptr);
    EXPECT_EQ(e.scene_count(), 1u);
    EXPECT_TRUE(log.contains("\"nowhere\""));
    EXPECT_TRUE(log.contains("built-in scene 7"));
}

}  // namespace
