/*
 * Ends battles on a test HUD and checks what that leaves behind: the figures, the retreat orders,
 * the banner, the stored preferences, the ranking calls and the texts of the tour. The usual path
 * is to start a scene, set casualties and flags, and then call end_with, which names the winner
 * and runs the end at once. Whatever the end reads has to be in place before that call. The tour
 * tests go on from there by running frames and tapping buttons, since the texts change with time.
 * Slot 0 is the local player, so winner 0 is a win.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/control/flow/online_ranking.h"
#include "battle/control/hud/hud_lookup.h"
#include "battle/control/flow/results_figures.h"
#include "battle/control/flow/results_tour.h"
#include "support/control/hud_fixture.h"
#include "support/control/catalogue_offers.h"
#include "platform/core/engine.h"
#include "profile/preference_keys.h"

namespace {

using control_test::fuerza;
using control_test::hud_scene;

// Slot 0: its king and 60 infantry; slot 1: its king and two divisions of 12.
std::vector<fuerza> armies_for_results() {
    // Divisions are numbered in this order: 0 and 1 belong to slot 0, 2 to 4 to slot 1. With the
    // kings the slots hold 61 and 25 soldiers, the totals the tests expect.
    return {{0, 4, {300, 0, 100}, 1, true}, {0, 1, {280, 0, 120}, 60},
            {1, 4, {300, 0, 500}, 1, true}, {1, 1, {300, 0, 480}, 12}, {1, 1, {330, 0, 480}, 12}};
}

// Marks the first soldiers of a division dead and lowers its live count to match, as the figures
// and the tour depend on the count. It starts from the division's first soldier at each call, so
// use it once per division and with no more than the division holds.
void kill(soldados& b, int division, int cuantos) {
    soldados::tipo_division& d = b.divisioneslista[division];
    for (int i = d.primero; i < d.primero + cuantos; ++i) b.soldiers[i].variable.vivo = false;
    d.soldados -= cuantos;
}

// A missing object or text comes back as a marker string, so a comparison fails with a readable
// message instead of a crash. Inactive children are searched too, because labels may sit in hidden
// panels.
std::string text_of(plat::scene_object* o) {
    if (o == nullptr) return "<missing>";
    const auto* t = o->get_component_in_children<plat::text>(true);
    return t != nullptr ? t->content() : "<no text>";
}

plat::scene_object* find(hud_scene& s, const char* nombre) { return s.engine().find_object(nombre, true); }

// The app's ranking on the battle's "NetworkManager", as the calls reach it.
struct recording_ranking final : plat::component, control::online_ranking {
    // The ids are kept in call order, so comparing the whole list also catches a call made twice.
    std::vector<std::string> victories;
    std::vector<std::string> hourly_lists;
    void ganargame2(const std::string& player) override { victories.push_back(player); }
    void rankinghora(const std::string& player) override { hourly_lists.push_back(player); }
};

// Call this before end_with: a victory is reported while the battle ends. The component belongs to
// the scene's engine, so the reference must not outlive the scene.
recording_ranking& add_ranking(hud_scene& s) {
    return s.engine().create_object(control::online_ranking_object).add_component<recording_ranking>();
}

// Setting the camera's start flag puts the battle in the state the intro leaves it in, without
// playing the intro.
void end_with(hud_scene& s, int winner) {
    s.batalla->playerganador = winner;
    s.camera->start = true;
    s.flujo->salirtiempo(winner);
}

TEST(ResultsFigures, ACardShowsLiveOverTotalAndTheWholeDamage) {
    hud_scene s(armies_for_results());
    s.start();
    soldados& b = *s.batalla;
    kill(b, 1, 15);
    // The fractions are cut off, not rounded: 1234.7 shows as 1234 and 10.2 as 10.
    b.divisioneslista[1].totalmatado = 1234.7f;
    b.divisioneslista[3].totalmatado = 10.2f;

    const control::results_figures cifras = control::figures_of(b);
    ASSERT_EQ(cifras.cards.size(), 5u);
    const control::division_card& c = cifras.cards[1];
    EXPECT_EQ(control::card_count_text(c), "45/60");
    EXPECT_EQ(c.puntos, 1234);
    // The first number counts the dead as well: 61 soldiers less 15 dead are the 46 survivors of
    // the text below.
    EXPECT_EQ((std::array<int, 3>{cifras.soldiers[0], cifras.dead[0], cifras.points[0]}), (std::array<int, 3>{61, 15, 1234}));
    EXPECT_EQ((std::array<int, 3>{cifras.soldiers[1], cifras.dead[1], cifras.points[1]}), (std::array<int, 3>{25, 0, 10}));
    // Each slot's cards count from 0 again, five a row.
    EXPECT_EQ((std::array<int, 5>{cifras.cards[0].n, cifras.cards[1].n, cifras.cards[2].n, cifras.cards[3].n, cifras.cards[4].n}),
              (std::array<int, 5>{0, 1, 0, 1, 2}));
    // Card 6 is the second card of the second row, as 6 = 1 * 5 + 1; rows go down, so y is
    // negative.
    EXPECT_EQ(control::place_of_card(6).x, 200.0f);
    EXPECT_EQ(control::place_of_card(6).y, -126.0f);

    end_with(s, 0);
    EXPECT_EQ(text_of(find(s, "estadisticas1")), "Survivors: 46 Dead: 15 Points: 1234");
    EXPECT_EQ(text_of(find(s, "estadisticas2")), "Survivors: 25 Dead: 0 Points: 10");
    plat::scene_object* columna = find(s, "contentpestadistica");
    ASSERT_NE(columna, nullptr);
    // This column holds slot 0's two cards, the king's first and then the infantry's.
    ASSERT_EQ(columna->child_count(), 2u);
    EXPECT_EQ(text_of(columna->child(1).find_child("Texts Group/Price Group/total")), "45/60");
    EXPECT_EQ(text_of(columna->child(1).find_child("Texts Group/Price Group/dano")), "1234");
    EXPECT_EQ(text_of(find(s, "textbotest1")), "YOU");
}

struct retreat_case {
    const char* name;
    int winner;
    // The destination point of divisions 0 to 4 afterwards; the others stay put.
    std::array<bool, 5> retreat;
};

// The losers' survivors walk off at once: the own side to z 100, the enemy to z 500, at
// x 50 + 50 times the division index.
// The losing side's survivors retreat by orders, stamped for the next tick like any other:
// a move for each of their divisions with soldiers left.
TEST(Results, TheLosingSideRetreats) {
    const retreat_case cases[] = {
        {"win", 0, {false, false, true, true, true}},
        {"loss", 1, {true, true, false, false, false}},
    };
    for (const retreat_case& c : cases) {
        SCOPED_TRACE(c.name);
        hud_scene s(armies_for_results());
        s.start();
        soldados& b = *s.batalla;
        // Empties one of slot 1's two infantry divisions, which matters only when slot 1 loses.
        kill(b, 4, 12);
        // The loop stands at tick 70, so orders stamped for the next tick carry 71.
        b.tiempobucle = 70;
        end_with(s, c.winner);
        std::vector<int> retiradas;
        for (const control_test::enviada& e : s.sink.enviadas) {
            ASSERT_EQ(e.orden.kind, sim::order_kind::move);
            EXPECT_EQ(e.tiempo, 71);
            // An order names a soldier, not a division, so the division is looked up through the
            // soldier it touches.
            const int i = b.soldiers[static_cast<std::size_t>(e.orden.tocado)].variable.fijo->division;
            retiradas.push_back(i);
            EXPECT_EQ(e.orden.tocado, b.divisioneslista[i].soldado2);
            EXPECT_EQ(e.orden.punto.x, 50.0f + 50.0f * static_cast<float>(i));
            EXPECT_EQ(e.orden.punto.z, b.divisioneslista[i].player == 0 ? 100.0f : 500.0f);
        }
        std::vector<int> esperadas;
        for (int i = 0; i < 5; ++i) {
            // A win leaves 2 and 3, a loss 0 and 1. Comparing the lists also checks the order of
            // the moves and that no division gets two.
            if (c.retreat[i] && i != 4) esperadas.push_back(i);
        }
        EXPECT_EQ(retiradas, esperadas) << "an emptied division has nobody to retreat";
    }
}

struct banner_case {
    const char* name;
    int winner;
    bool darpremio;
    bool shown;
    std::string label;
};

TEST(Results, TheVictoryBannerTellsTheGoldWon) {
    // Without darpremio the win still shows its banner, but with half the gold: 75 instead of 150.
    const banner_case cases[] = {
        {"full reward", 0, true, true, "You have won 150 gold"},
        {"lost link", 0, false, true, "You have won 75 gold"},
        {"loss", 1, true, false, ""},
    };
    for (const banner_case& c : cases) {
        SCOPED_TRACE(c.name);
        hud_scene s;
        s.start();
        s.flujo->darpremio = c.darpremio;
        end_with(s, c.winner);
        plat::scene_object* banner = find(s, "imagencarga2");
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->active_self(), c.shown);
        // After a loss the banner stays hidden, so its texts don't matter.
        if (!c.shown) continue;
        EXPECT_EQ(text_of(control::find_in_tree(banner, "Label Text")), c.label);
        EXPECT_EQ(text_of(control::find_in_tree(banner, "Level Text")), "VICTORY");
    }
}

// Only an online win with full reward reports the victory: the hourly ranking is then
// fetched afresh next time.
TEST(Results, OnlyAFullOnlineWinReportsTheVictory) {
    struct caso {
        const char* nombre;
        bool online;
        bool darpremio;
        int winner;
        bool reported;
    };
    const caso casos[] = {
        {"online win", true, true, 0, true},
        {"online win after a lost link", true, false, 0, false},
        {"online loss", true, true, 1, false},
        {"offline win", false, true, 0, false},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        hud_scene s;
        s.start();
        recording_ranking& ranking = add_ranking(s);
        // Any value but -1 would do here: it has to survive when nothing is reported and turn into
        // -1 when the victory is.
        pref::write(s.prefs, pref::date_update_ranking, 417);
        pref::write(s.prefs, pref::dbuser, "73");
        // Saved before the end, so the check on the stored preferences finds 417 when the end
        // leaves the date alone.
        s.prefs.save();
        s.sesion->partidaonline = c.online;
        s.flujo->darpremio = c.darpremio;
        end_with(s, c.winner);
        EXPECT_EQ(pref::read(s.stored(), pref::date_update_ranking), c.reported ? -1 : 417);
        // The id reported is the stored dbuser, and the list must hold it exactly once.
        EXPECT_EQ(ranking.victories, c.reported ? std::vector<std::string>{"73"} : std::vector<std::string>{});
    }
}

// A battle scene without the app's ranking still ends and shows its results.
TEST(Results, AnOnlineWinWithoutARankingStillEnds) {
    hud_scene s;
    s.start();
    // Both flags and the win are needed to reach the report, the step that has no ranking to call
    // here.
    s.sesion->partidaonline = true;
    s.flujo->darpremio = true;
    end_with(s, 0);
    EXPECT_TRUE(s.flujo->partida_acabada);
    EXPECT_EQ(pref::read(s.stored(), pref::date_update_ranking), -1);
}

TEST(Results, TwoPlayersHideTheThirdAndFourthColumns) {
    hud_scene s;
    s.start();
    end_with(s, 1);
    // Names count from 1, so the endings 3 and 4 stand for slots 2 and 3, and the victory icon of
    // winner 1 is iconvic2.
    for (const char* n : {"besta3", "besta4", "sepa3", "sepa4", "textbotest3", "estadisticas4"}) {
        EXPECT_FALSE(find(s, n)->active_self()) << n;
    }
    EXPECT_TRUE(find(s, "iconvic2")->active_self());
    EXPECT_FALSE(find(s, "iconvic1")->active_self());
}

// With the statistics panel and the banner gone, the results still end by offering the
// way out.
TEST(Results, TheExitButtonShowsEvenWhenHudPiecesAreMissing) {
    hud_scene s;
    s.start();
    s.engine().destroy(*find(s, "pestadisticas"));
    s.engine().destroy(*find(s, "imagencarga2"));
    // A frame passes between removing the pieces and ending the battle, so the end runs on a scene
    // that has already lost them.
    s.frames(1);
    end_with(s, 0);
    for (const control::object_ref& o : {s.hud->salirbuenoo, s.hud->bestadistica, s.hud->bodialogo, s.hud->branking}) {
        EXPECT_TRUE(control::shown(o));
    }
    EXPECT_TRUE(s.flujo->partida_acabada);
}

TEST(ResultsTour, EndTextsCycleFromTheFlightToTheResult) {
    hud_scene s;
    s.start();
    // Four different numbers, so a text that read the wrong preference would show it.
    pref::write(s.prefs, pref::anadiroro, 170);
    pref::write(s.prefs, pref::fraccion, 8);
    pref::write(s.prefs, pref::vic, 5);
    pref::write(s.prefs, pref::vicrec, 6);
    const char* ganada[] = {"Rival soldiers flee like cowards", "You have won 170 gold", "8 victories achieved",
                            "5 consecutive wins", "Record 6 consecutive wins", "YOU WIN"};
    // The index runs over end_text_count, so the list above needs an entry for each text, in the
    // order of the cycle.
    for (int k = 0; k < control::end_text_count; ++k) EXPECT_EQ(control::end_text(k, true, &s.prefs), ganada[k]);
    EXPECT_EQ(control::end_text(0, false, &s.prefs), "Your soldiers flee like cowards");
    // Null preferences are allowed: the closing text needs none, and the gold text counts a
    // missing store as 0.
    EXPECT_EQ(control::end_text(5, false, nullptr), "YOU LOST");
    EXPECT_EQ(control::end_text(1, false, nullptr), "You have won 0 gold");
}

// The tour goes round the divisions with live soldiers, skipping empty ones, and a tour
// with none left ends.
TEST(ResultsTour, NextDivisionWrapsPastEmptyOnes) {
    hud_scene s(armies_for_results());
    s.start();
    soldados& b = *s.batalla;
    kill(b, 1, 60);
    // -1 means that no division has been visited yet, so the search begins at 0.
    EXPECT_EQ(control::next_tour_division(b, -1), 0);
    // Division 1 is empty, so the step from 0 lands on 2; from 4, the last one, it wraps round to
    // 0.
    EXPECT_EQ(control::next_tour_division(b, 0), 2);
    EXPECT_EQ(control::next_tour_division(b, 4), 0);
    for (int d : {0, 2, 3, 4}) kill(b, d, b.divisioneslista[d].soldados);
    // -2 tells that nobody is left, which keeps it apart from the -1 that starts a tour.
    EXPECT_EQ(control::next_tour_division(b, 2), -2);
}

// After an offline win the tour's first text opens the unlock dialog, once; the texts
// then run their cycle with the rewards just stored, pausing while the statistics panel
// is open.
TEST(ResultsTour, AnOfflineWinOffersTheUnlockDialogOnce) {
    hud_scene s;
    s.start();
    listasoldados catalogo;
    // The offers are built over the catalogue and the flow gets a plain pointer to them, so both
    // must stay alive while frames run.
    control_test::catalogue_offers ofertas{catalogo};
    s.flujo->catalogo_dialogo = &ofertas;
    end_with(s, 0);
    // Starts with the text the end itself put up, so the list opens with "YOU WIN" before the tour
    // has moved.
    std::vector<std::string> textos{s.hud->infovs->content()};
    int aperturas = 0;
    bool abierto = false;
    // Turns seconds into frames and looks after each one. A text is noted only when it differs
    // from the last one noted, and an opening is counted only when the dialog goes from closed to
    // open, so a dialog left open for many frames counts once.
    const auto run = [&](double t) {
        for (int f = 0; f < static_cast<int>(t / hud_scene::frame_seconds); ++f) {
            s.frames(1);
            if (s.hud->infovs->content() != textos.back()) textos.push_back(s.hud->infovs->content());
            if (s.flujo->sevedialogo && !abierto) ++aperturas;
            abierto = s.flujo->sevedialogo;
        }
    };
    run(15.0);
    // Fatal, because the taps that follow need the dialog to be open.
    ASSERT_TRUE(s.flujo->sevedialogo);
    ASSERT_TRUE(s.ui.tap("Canvas/dialogo/dialogoclose"));
    EXPECT_FALSE(s.flujo->sevedialogo);
    ASSERT_TRUE(s.ui.tap("Canvas/bestadistica"));
    EXPECT_TRUE(control::shown(s.hud->pestadisticas));
    run(30.0);
    // Still the result and the first text of the tour: half a minute with the panel open has added
    // none.
    EXPECT_EQ(textos.size(), 2u);
    ASSERT_TRUE(s.ui.tap("Canvas/pestadisticas/estadisticasclose"));
    EXPECT_FALSE(control::shown(s.hud->pestadisticas));
    EXPECT_FALSE(s.flujo->botestadisticas);
    run(75.0);
    const std::vector<std::string> esperados = {"YOU WIN", "Rival soldiers flee like cowards", "You have won 150 gold",
                                                "1 victories achieved", "1 consecutive wins",
                                                "Record 1 consecutive wins", "YOU WIN",
                                                "Rival soldiers flee like cowards"};
    // The run may get further than the expected texts, so only that many are compared. The minimum
    // keeps the range inside the list when there are fewer, and the differing lengths then fail
    // the test.
    EXPECT_EQ(std::vector<std::string>(textos.begin(), textos.begin() + std::min(textos.size(), esperados.size())),
              esperados);
    // The first text has come round a second time by now, and the dialog must not have opened
    // again with it.
    EXPECT_EQ(aperturas, 1);
}

// The ranking panel opens from its button and closes from its own; once closed, the tour
// opens no panel by itself again.
TEST(ResultsTour, TheRankingPanelClosesFromItsOwnButton) {
    hud_scene s;
    s.start();
    // Added before the battle ends and the button is tapped, so the request for the hourly list
    // has somewhere to arrive.
    recording_ranking& ranking = add_ranking(s);
    end_with(s, 0);
    ASSERT_TRUE(s.ui.tap("Canvas/branking"));
    EXPECT_TRUE(control::shown(s.hud->onlinebattle));
    EXPECT_TRUE(s.flujo->seveonline);
    EXPECT_EQ(ranking.hourly_lists, std::vector<std::string>{"0"}) << "the hourly list as the player without an id sees it";
    ASSERT_TRUE(s.ui.tap("Canvas/onlinebattle/closeonline"));
    EXPECT_FALSE(control::shown(s.hud->onlinebattle));
    EXPECT_FALSE(s.flujo->seveonline);
    EXPECT_TRUE(s.flujo->dialogoapc);
}

}  // namespace
