/*
 * Loads a whole battle without a window, the default army against an opponent generated from that
 * same army, by stepping frames until the loader reports that it is over. The first test checks
 * the outcome and the number of divisions; the second prints what the loading left in the
 * drawing's tables.
 */
#include "battle/render/battle_drawing.h"
#include "battle/render/battle_scene.h"
#include "battle/render/opponent_army.h"
#include "content/register_content.h"
#include "platform/core/headless_runner.h"
#include "platform/prefs/prefs_store.h"
#include "store/preference_keys.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(BattleLoading, LoadsTheDefaultArmyAgainstItsOpponent) {
    plat::headless_runner runner;
    content::register_content(runner.engine().content());
    plat::prefs_store prefs;
    listasoldados catalogo(prefs);
    battle_scene escena = build_battle_scene(runner.engine(), prefs, catalogo);
    const std::string propio(default_army);
    // The opponent is derived from the same army text and catalogue that the battle loads, so both
    // sides depend on the default army.
    load_battle_when_ready(escena.batalla, propio, generated_opponent(propio, catalogo), 1);
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(runner.run_until([&] { return escena.batalla.loading_over(); }, 0.02, 5000));
    const auto t1 = std::chrono::steady_clock::now();
    std::cerr << "load " << std::chrono::duration<double>(t1 - t0).count() << " s\n";
    // Loading can be over without having succeeded, so success is checked apart, with the stored
    // failure text as the message when there is one.
    EXPECT_TRUE(escena.batalla.todocargado) << escena.batalla.load_failure.value_or("");
    EXPECT_EQ(escena.batalla.divisioncont, 28);
}

}  // namespace
namespace {
// Holds no expectations: its result is the text on the error stream.
TEST(BattleLoading, Diag) {
    plat::headless_runner runner;
    content::register_content(runner.engine().content());
    plat::prefs_store prefs;
    listasoldados catalogo(prefs);
    battle_scene escena = build_battle_scene(runner.engine(), prefs, catalogo);
    const std::string propio(default_army);
    load_battle_when_ready(escena.batalla, propio, generated_opponent(propio, catalogo), 1);
    int frames = 0;
    // The condition counts its own calls, so the number printed is how often it was checked. The
    // outcome of the wait is not tested, and the figures below are printed even when the limit is
    // reached first.
    runner.run_until([&] { ++frames; return escena.batalla.loading_over(); }, 0.02, 5000);
    auto& d = escena.batalla.drawing();
    std::cerr << "frames " << frames << " sets " << d.horneados.size() << " soldiers " << escena.batalla.playersize << " held " << d.held_content.size() << " objetos " << d.objetos.size() << " trees " << escena.batalla.arboles.size() << " edificios " << escena.batalla.edificios.size() << "\n";
    // A set may have no animations at all; the first one is read only after that check, and 0 is
    // printed in its place.
    for (auto& [k, s] : d.horneados) std::cerr << k.first << "," << k.second << " complete " << s->complete() << " anims " << s->animaciones.size() << " dframes " << s->dframes << " frames0 " << (s->animaciones.empty()?0:s->animaciones[0].frames) << " copias " << (s->animaciones.empty()?0:s->animaciones[0].copias) << "\n";
    for (int i = 0; i < escena.batalla.divisioncont; ++i) std::cerr << i << " elig " << d.divisiones[i].eligible() << " rp " << d.divisiones[i].rp.has_value() << " ";
}
}
