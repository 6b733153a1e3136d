#include "battle/control/setup/pantallainicio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/control/flow/battle_manager.h"
#include "battle/control/flow/battle_scene.h"
#include "battle/sim/army_reader.h"
#include "content/register_content.h"
#include "platform/core/headless_runner.h"
#include "platform/prefs/prefs_store.h"
#include "profile/preference_keys.h"

namespace {

struct app_stand_in final : control::app_manager {
    void quitarsonido() override {}
    void cargarescena1() override {}
};

// The battle scene as the app loads it for an offline battle of `tipo`, loaded to its
// intro.
struct offline_battle {
    plat::headless_runner runner;
    plat::prefs_store prefs;
    listasoldados catalogo;
    app_stand_in tienda;
    control::battle_manager* m = nullptr;
    control::Pantallainicio* p = nullptr;

    explicit offline_battle(int tipo) {
        tienda.tipo_batalla = tipo;
        pref::write(prefs, pref::soldados, "101300600113300650");
        content::register_content(runner.engine().content());
        control::register_battle_scene(runner.engine(), {&prefs, &catalogo, nullptr, &tienda});
    }
    bool load() {
        runner.engine().load_scene(std::string(control::battle_scene_key));
        runner.run_frames(1, 0.02);
        m = control::battle_manager_of(runner.engine());
        p = runner.engine().find_object("Pantalla", true)->get_component<control::Pantallainicio>();
        return runner.run_until([this] { return m->dibujo.loading_over() && m->flujo.cargada; }, 0.02, 10000);
    }
    int divisions_of(int player) const {
        int n = 0;
        for (int i = 0; i < m->batalla.divisioncont; ++i) n += m->batalla.divisioneslista[static_cast<std::size_t>(i)].player == player;
        return n;
    }
};

// Stage 37: the battle of Manzikert on map 5 against King Uruk's army of nine records,
// the stage's gold, the enemy's divisions half as large again and the machine in slot 1.
TEST(Pantallainicio, AStoryBattleSetsUpTheStoredStagesBattle) {
    offline_battle o(control::story_battle);
    pref::write(o.prefs, pref::stage, 37);
    ASSERT_TRUE(o.load());
    ASSERT_TRUE(o.m->dibujo.todocargado) << o.m->dibujo.load_failure.value_or("");
    control::battle_flow& f = o.m->flujo;
    EXPECT_EQ(o.m->sesion.mapa, 5);
    EXPECT_EQ(pref::read(o.prefs, pref::ultmapa), 5);
    EXPECT_TRUE(o.m->sesion.modooffline);
    EXPECT_FALSE(o.m->sesion.modocustom);
    EXPECT_EQ(f.nombrerival, "KING URUK");
    EXPECT_EQ(f.anadirorowin, 176);
    EXPECT_EQ(f.anadirorolost, 48);
    EXPECT_EQ(o.p->nombre1->content(), "BATTLE OF MANZIKERT");
    EXPECT_EQ(o.p->batallastage->content(), "STAGE 38  176 GOLD");
    EXPECT_EQ(o.m->batalla.multcant2, 1.5f);
    EXPECT_TRUE(o.m->sesion.jugar);
    EXPECT_EQ(o.m->sesion.enemigos[0], 1);
    EXPECT_EQ(o.p->ejer2txts.size(), 9u * 9u);
    EXPECT_EQ(o.divisions_of(1), static_cast<int>(sim::read_army(o.p->ejer2txts, 1, o.catalogo).size()));
    EXPECT_EQ(o.divisions_of(0), 2);
    EXPECT_EQ(o.m->dibujo.fraccionrival[1], 6);
    EXPECT_FALSE(o.p->salir->active_self()) << "loading hid the exit";
    EXPECT_TRUE(o.p->Barra->active_self());
}

// The custom battle: the menu's composition on its map, the custom gold, and a battle
// that keeps no streak.
TEST(Pantallainicio, ACustomBattleSetsUpTheComposedEnemy) {
    offline_battle o(control::custom_battle_type);
    o.tienda.composicion.cbtotal = 3;
    o.tienda.composicion.cbarcher = 2;
    o.tienda.composicion.cbmago = 1;
    o.tienda.composicion.cbmapa = 2;
    o.tienda.composicion.cbfraccion = 4;
    ASSERT_TRUE(o.load());
    ASSERT_TRUE(o.m->dibujo.todocargado) << o.m->dibujo.load_failure.value_or("");
    EXPECT_EQ(o.m->sesion.mapa, 2);
    EXPECT_EQ(pref::read(o.prefs, pref::ultmapa), 2);
    EXPECT_TRUE(o.m->sesion.modocustom);
    EXPECT_EQ(o.m->flujo.anadirorowin, 20);
    EXPECT_EQ(o.m->flujo.anadirorolost, 5);
    EXPECT_EQ(o.divisions_of(1), 4);
    EXPECT_EQ(o.m->dibujo.fraccionrival[1], 5);
    EXPECT_EQ(o.p->cb.cbarcher, 2) << "the copy of the app manager's composition";
}

// Without an offline battle type the scene waits: nothing is loaded (the online lobby
// sets its battles up). The operations its own buttons may call: the connecting message
// with an online battle's gold, and a message shown or hidden.
TEST(Pantallainicio, WithoutAnOfflineBattleTypeNothingIsLoaded) {
    offline_battle o(control::online_battle);
    o.runner.engine().load_scene(std::string(control::battle_scene_key));
    o.runner.run_frames(200, 0.02);
    control::battle_manager* m = control::battle_manager_of(o.runner.engine());
    EXPECT_FALSE(m->dibujo.hechorungame);
    auto* p = o.runner.engine().find_object("Pantalla", true)->get_component<control::Pantallainicio>();
    const auto texto = [p] { return p->Texto->get_component_in_children<plat::text>(true)->content(); };
    p->inicio_partida();
    EXPECT_EQ(texto(), "Connect...");
    EXPECT_EQ(m->flujo.anadirorowin, 150);
    EXPECT_EQ(m->flujo.anadirorolost, 20);
    p->mensaje2("");
    EXPECT_FALSE(p->Texto->active_self());
    p->mensaje2("Waiting for the other players");
    EXPECT_TRUE(p->Texto->active_self());
    EXPECT_EQ(texto(), "Waiting for the other players");
    p->inicio_partida3();
    EXPECT_FALSE(p->salirbuenob->active_self());
}

}  // namespace
