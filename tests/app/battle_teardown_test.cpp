#include <gtest/gtest.h>

#include "app/shell/escenaintro.h"
#include "app/shell/scene_keys.h"
#include "battle/control/flow/battle_manager.h"
#include "live_counts.h"
#include "menu/menu_rig.h"
#include "profile/preference_keys.h"

namespace {

using menu_test::menu_rig;

// The app from its start scene to its main menu, with a battle against the enemy's king
// started straight from the app manager.
struct app_rig : menu_rig {
    app_rig() : menu_rig(false) {
        pref::write(prefs, pref::soldados, "101300600133300650133200650133400650");
        e().load_scene(app_scenes::start_scene);
        frames(1);
    }
    tienda& t() { return *tienda_of(e()); }
    bool to_main_menu() {
        if (!run_until([&] { return t().escena && t().escena->empezada; })) return false;
        ui.tap("toque");
        return back_in_menu();
    }
    // Back in the main menu with its start-up over and its routines at rest.
    bool back_in_menu() {
        if (!run_until([&] { return !t().changing_scene() && t().entra != nullptr; }, 20000) || !through_start_up()) return false;
        frames(200);
        return true;
    }
    control::battle_manager* start_battle() {
        t().composicion = {};
        t().cargarescena5(control::custom_battle_type);
        if (!run_until([&] { return control::battle_manager_of(e()) != nullptr && !t().changing_scene(); })) return nullptr;
        return control::battle_manager_of(e());
    }
};

// Leaving a battle frees what it made and loaded, whether it had been fought to its
// results or was left while its terrain was still loading; the app manager's and the
// menus' own holds stay, and the main menu's pointer goes with its scene.
TEST(BattleTeardown, ABattleLeftAfterItsResultsOrWhileLoadingLeavesNothingBehind) {
    app_rig r;
    ASSERT_TRUE(r.to_main_menu());
    ASSERT_NE(r.t().entra, nullptr);
    control::battle_manager* m = r.start_battle();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(r.t().entra, nullptr) << "the menu's scene has closed";
    ASSERT_TRUE(r.run_until([&] { return control::battle_manager_of(r.e())->flujo.partida_acabada; }, 40000));
    ASSERT_TRUE(r.ui.tap("salirbueno"));
    ASSERT_TRUE(r.back_in_menu());
    const app_test::live_counts tras_batalla = app_test::count(r.e());

    m = r.start_battle();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(r.run_until([&] {
        const control::battle_manager* b = control::battle_manager_of(r.e());
        return b->dibujo.hechorungame && r.shown("salirbueno");
    }));
    ASSERT_FALSE(m->dibujo.todocargado);
    ASSERT_TRUE(r.ui.tap("salirbueno"));
    ASSERT_TRUE(r.back_in_menu());
    EXPECT_EQ(control::battle_manager_of(r.e()), nullptr);
    EXPECT_EQ(app_test::count(r.e()), tras_batalla);
}

}  // namespace
