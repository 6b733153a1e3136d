/*
 * Kills soldiers in a loaded battle by calling the simulation directly, lets frames run, and then
 * reads the result from the HUD objects and the battle state. The kill helpers pick living
 * soldiers by slot or by division, while the readers look scene objects up by name. Nothing on the
 * HUD is expected to change until run_frames has carried the simulation through a tick, so each
 * check follows a kill and a run. Both tests first mark the battle as begun and the flow's player
 * as started.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/render/battle_loading_fixture.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using test_support::battle_loading_fixture;

const std::string ejercito_a = "101300560112200650132300600";
const std::string ejercito_b = "201350560212400650232350600";

// A missing object or label gives an empty string, so a comparison with a number fails as an
// ordinary expectation instead of crashing on null.
std::string text_of(battle_loading_fixture& f, const char* nombre) {
    const plat::scene_object* o = f.e().find_object(nombre, true);
    const plat::text* t = o != nullptr ? o->get_component_in_children<plat::text>(true) : nullptr;
    return t != nullptr ? t->content() : "";
}

// A missing bar gives -1, outside the 0 to 1 range of a fill, so it can't pass for an empty bar.
float fill_of(battle_loading_fixture& f, const char* nombre) {
    const plat::scene_object* o = f.e().find_object(nombre, true);
    const plat::image* i = o != nullptr ? o->get_component_in_children<plat::image>(true) : nullptr;
    return i != nullptr ? i->fill_amount() : -1.0f;
}

// The blow is credited to slot 1 - player, so this works for slots 0 and 1 only. Soldiers already
// dead don't count towards cuantos, and asking for more than are left kills all of them.
void kill_slot(soldados& b, int player, int cuantos) {
    for (soldados::soldado& s : b.soldiers) {
        if (cuantos == 0) return;
        if (s.variable.fijo->player != player || !s.variable.vivo) continue;
        b.matar(s, 1, 1 - player);
        --cuantos;
    }
}

void kill_in_division(soldados& b, int division, int cuantos) {
    for (soldados::soldado& s : b.soldiers) {
        if (cuantos == 0) return;
        if (s.variable.fijo->division != division || !s.variable.vivo) continue;
        b.matar(s, 1, 1 - s.variable.fijo->player);
        --cuantos;
    }
}

// The frames of a whole tick: three fixed steps, and the frame step after them.
constexpr int tick_frames = 4;

TEST(DeathTally, DeathsLowerTheBarsAndTheLastSoldierOfASideEndsTheBattle) {
    battle_loading_fixture f;
    ASSERT_TRUE(f.load(ejercito_a, ejercito_b, 1));
    soldados& b = f.b();
    b.empezada = true;
    ASSERT_NE(f.flow().playero, nullptr);
    f.flow().playero->start = true;
    // Read before any kill: it is the number the label counts down from. With 7, half is 3 by
    // integer division and the label must read 4.
    const int enemigos = b.soldadosmuertos[1];

    kill_slot(b, 1, enemigos / 2);
    f.runner.run_frames(tick_frames, 0.02);
    EXPECT_EQ(text_of(f, "vidsold2a"), std::to_string(enemigos - enemigos / 2));
    EXPECT_GT(fill_of(f, "barra2"), 0.0f);
    EXPECT_LT(fill_of(f, "barra2"), 1.0f);
    EXPECT_EQ(b.playerganador, 0);
    EXPECT_EQ(b.totalplayersvivos, 2);

    // Half are already dead, so this asks for more than remain and takes the whole slot.
    kill_slot(b, 1, enemigos);
    f.runner.run_frames(tick_frames, 0.02);
    EXPECT_EQ(text_of(f, "vidsold2"), "0");
    EXPECT_EQ(fill_of(f, "barra2"), 0.0f);
    EXPECT_FALSE(b.playersvivos[1]);
    EXPECT_EQ(b.totalplayersvivos, 1);
    EXPECT_TRUE(b.decidida) << "the simulation decided the battle at the tick";
    EXPECT_EQ(f.flow().ganador, f.session().playerid) << "the end of the battle ran with slot 0 the winner";
    // The two soldier lists share their indices: whoever is dead in the simulation must have had
    // its death processed on the drawing side.
    for (std::size_t i = 0; i < b.soldiers.size(); ++i) {
        EXPECT_TRUE(b.soldiers[i].variable.vivo || f.d().soldiers[i].procesarmuerte);
    }
}

const plat::vec4 blanco{0.9254902f, 0.9411765f, 0.94509804f, 1.0f};
const plat::vec4 rojo2{0.7529412f, 0.22352941f, 0.16862746f, 1.0f};
const plat::vec4 negro{0.17254902f, 0.24313726f, 0.3137255f, 1.0f};
const plat::vec4 negro2{0.0f, 0.0f, 0.0f, 1.0f};
const plat::vec4 texto1{0.7921569f, 0.73333335f, 0.6509804f, 1.0f};

// A loss flashes the slot's count in white and the division marker's ring in red for half
// a second; an emptied division's marker turns dark.
TEST(DeathTally, LossesFlashInTheHudsColours) {
    battle_loading_fixture f;
    ASSERT_TRUE(f.load(ejercito_a, ejercito_b, 1));
    soldados& b = f.b();
    b.empezada = true;
    f.flow().playero->start = true;
    const plat::text* vivos = f.e().find_object("vidsold1a", true)->get_component_in_children<plat::text>(true);
    const plat::image* anillo = f.d().divisiones[1].imagenmarcador.get();
    ASSERT_NE(vivos, nullptr);
    ASSERT_NE(anillo, nullptr);

    kill_in_division(b, 1, 1);
    f.runner.run_frames(tick_frames, 0.02);
    EXPECT_EQ(vivos->color(), blanco);
    EXPECT_EQ(anillo->color(), rojo2);
    // Thirty frames of 0.02 are 0.6 seconds, past the half-second flash; the four frames before
    // were only 0.08.
    f.runner.run_frames(30, 0.02);
    EXPECT_EQ(vivos->color(), texto1);
    EXPECT_EQ(anillo->color(), negro2);

    kill_in_division(b, 2, b.divisioneslista[2].soldados);
    f.runner.run_frames(tick_frames, 0.02);
    const plat::scene_object* marcador = f.d().divisiones[2].marcador.get();
    ASSERT_NE(marcador, nullptr);
    const plat::image* fondo = marcador->find_child("fondofondo")->get_component<plat::image>();
    EXPECT_EQ(fondo->color(), negro);
}

}  // namespace
