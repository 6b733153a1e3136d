/*
 * Drives the app through its own buttons, from the start scene to a loaded battle, to show that an
 * army edited in the menu is the one the battle builds. The menu steps leave the army as text
 * under a preference key, and the divisions are later read from the battle's manager. Scenes and
 * menus need many frames to become ready, so the long steps wait on a condition before the next
 * one touches them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/shell/escenaintro.h"
#include "app/shell/scene_keys.h"
#include "battle/control/flow/battle_manager.h"
#include "battle/sim/game_codes.h"
#include "menu/menu_rig.h"
#include "profile/preference_keys.h"

namespace {

// The app from its start scene: the army edited in the ARMY section (the wizards of slot
// 3 removed, the square infantry of slot 7 made deep) and then taken into a custom battle,
// where the player's divisions are the edited army's.
TEST(ArmyIntoBattle, TheEditedArmyIsTheArmyThatFights) {
    menu_test::menu_rig r(false);
    r.e().load_scene(app_scenes::start_scene);
    r.frames(1);
    tienda* t = nullptr;
    ASSERT_TRUE(r.run_until([&] {
        t = tienda_of(r.e());
        return t != nullptr && t->escena && t->escena->empezada;
    }));
    r.ui.tap("toque");
    ASSERT_TRUE(r.run_until([&] { return !t->changing_scene() && t->entra != nullptr; }, 20000));
    ASSERT_TRUE(r.through_start_up());
    ASSERT_TRUE(r.ui.tap("customize"));
    ASSERT_TRUE(r.run_until([&] { return r.menu().inicializado && !r.menu().construyendo && !r.shown("entrada1"); }));
    if (r.shown("ayuda1")) {
        ASSERT_TRUE(r.ui.tap("ayuda1/cerrar"));
    }
    ASSERT_TRUE(r.ui.tap("cuadros/marcador3"));
    ASSERT_TRUE(r.ui.tap("eliminardiv"));
    ASSERT_TRUE(r.ui.tap("cuadros/marcador7"));
    ASSERT_TRUE(r.ui.tap("controldivision/alto"));
    ASSERT_TRUE(r.ui.tap("ejercitoo/fin"));
    const std::string ejercito = pref::read(r.prefs, pref::soldados);
    // At nine characters a record, 13 records are 117 characters: the default army's fourteen less
    // the removed one.
    ASSERT_EQ(ejercito.size(), 13u * 9u);

    t->composicion = {};
    t->cargarescena5(control::custom_battle_type);
    ASSERT_TRUE(r.run_until([&] {
        const control::battle_manager* m = control::battle_manager_of(r.e());
        return m != nullptr && !t->changing_scene() && m->dibujo.todocargado;
    }, 40000));
    const control::battle_manager& m = *control::battle_manager_of(r.e());
    std::vector<const soldados::tipo_division*> mias;
    for (const auto& d : m.batalla.divisioneslista) {
        if (d.player == 0 && d.soldados > 0) mias.push_back(&d);
    }
    ASSERT_EQ(mias.size(), 13u);
    EXPECT_TRUE(mias.front()->soyrey);
    EXPECT_TRUE(std::none_of(mias.begin(), mias.end(), [](auto* d) { return d->tipobueno == sim::troop::wizards; }))
        << "the removed wizards stay at home";
    // Slots count from 0, the king's, so once slot 3 is gone the division of slot 7 moves up to
    // index 6.
    EXPECT_EQ(mias[6]->modo, 4) << "the infantry of slot 7 fights deep";
}

}  // namespace
