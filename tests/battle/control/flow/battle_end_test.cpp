#include <gtest/gtest.h>

#include <string>

#include "support/control/hud_fixture.h"
#include "profile/preference_keys.h"

namespace {

using control_test::hud_scene;

// The stored figures a battle's end changes, as a new run of the game reads them.
struct records {
    int anadiroro = 0;
    int stage = 0;
    int fraccion = 0;
    int vic = 0;
    int vicrec = 0;
    int vicm = 0;
    friend bool operator==(const records&, const records&) = default;
};

records read_records(const plat::prefs_store& p) {
    return {pref::read(p, pref::anadiroro), pref::read(p, pref::stage), pref::read(p, pref::fraccion),
            pref::read(p, pref::vic), pref::read(p, pref::vicrec), pref::read(p, pref::vicm)};
}

std::ostream& operator<<(std::ostream& o, const records& r) {
    return o << "{gold " << r.anadiroro << ", stage " << r.stage << ", fraccion " << r.fraccion << ", vic " << r.vic
             << ", vicrec " << r.vicrec << ", vicm " << r.vicm << "}";
}

struct end_case {
    const char* name;
    int playerganador;  // the local player is slot 0
    bool modooffline;
    bool modocustom;
    bool darpremio;
    int anadirorowin;
    bool against_machine;  // as loading found the battle
    int vicrec_before;
    records expected;
};

// Before each battle: 10 pending gold, stage 3, 7 victories, a streak of 4 set aside
// ("vicaux") and the machine's streak of 2 set aside ("vicauxm").
void store_before(plat::prefs_store& p, int vicrec) {
    pref::write(p, pref::anadiroro, 10);
    pref::write(p, pref::stage, 3);
    pref::write(p, pref::fraccion, 7);
    pref::write(p, pref::vic, 0);
    pref::write(p, pref::vicaux, 4);
    pref::write(p, pref::vicrec, vicrec);
    pref::write(p, pref::vicm, 0);
    pref::write(p, pref::vicauxm, 2);
    p.save();
}

TEST(BattleEnd, StoresTheRewardsAndRecordsOfItsCase) {
    const end_case cases[] = {
        {"story win", 0, true, false, true, 150, true, 3, {160, 4, 8, 5, 5, 0}},
        {"story win below the record", 0, true, false, true, 150, true, 9, {160, 4, 8, 5, 9, 0}},
        {"plain win", 0, false, false, true, 150, true, 3, {160, 3, 8, 5, 5, 0}},
        {"custom win", 0, false, true, true, 150, true, 3, {160, 3, 7, 0, 3, 0}},
        {"win after a lost link", 0, false, false, false, 150, true, 3, {85, 3, 8, 5, 5, 0}},
        {"half of 25 rounds down", 0, false, false, false, 25, true, 3, {22, 3, 8, 5, 5, 0}},
        {"loss against the machine", 1, true, false, true, 150, true, 3, {30, 3, 7, 0, 3, 3}},
        {"custom loss", 1, false, true, true, 150, true, 3, {30, 3, 7, 0, 3, 0}},
        {"online loss", 1, false, false, true, 150, false, 3, {30, 3, 7, 0, 3, 0}},
        {"time limit without a death", -1, false, false, true, 150, true, 3, {30, 3, 7, 0, 3, 3}},
    };
    for (const end_case& c : cases) {
        SCOPED_TRACE(c.name);
        hud_scene s;
        s.start();
        store_before(s.prefs, c.vicrec_before);
        control::battle_flow& f = *s.flujo;
        s.sesion->modooffline = c.modooffline;
        s.sesion->modocustom = c.modocustom;
        f.darpremio = c.darpremio;
        f.anadirorowin = c.anadirorowin;
        f.loaded_against_machine = c.against_machine;
        s.camera->start = true;

        f.salirtiempo(c.playerganador);

        EXPECT_EQ(read_records(s.stored()), c.expected);
        EXPECT_FALSE(s.camera->start);
        EXPECT_TRUE(f.partida_acabada);
        EXPECT_EQ(f.ganador, c.playerganador == 0 ? 0 : -1);
        EXPECT_EQ(s.hud->infovs->content(), c.playerganador == 0 ? "YOU WIN" : "YOU LOST");
    }
}

// An online battle gone over to the machine turns the camera's `jugar` on; the loss still
// counts as one against a player, so the machine's streak is left alone.
TEST(BattleEnd, AMachineTakingOverAfterLoadingLeavesTheMachinesStreak) {
    hud_scene s;
    s.start();
    store_before(s.prefs, 3);
    pref::write(s.prefs, pref::vicm, 6);
    s.prefs.save();
    s.flujo->loaded_against_machine = false;
    s.sesion->jugar = true;
    s.camera->start = true;
    s.flujo->salirtiempo(1);
    EXPECT_EQ(pref::read(s.stored(), pref::vicm), 6);
}

// The time limit and a last death in the same frame: the first end clears the camera's
// start and the second changes nothing.
TEST(BattleEnd, RunsOnceWhicheverEntryComesFirst) {
    hud_scene s;
    s.start();
    store_before(s.prefs, 3);
    soldados& b = *s.batalla;
    b.playerganador = 0;
    s.camera->start = true;
    b.empezada = true;
    for (int paso = 0; paso < 200 && s.camera->start; ++paso) {
        b.fixed_step(soldados::tiempopartida + 1.0f);
        s.flujo->on_events(b.eventos.pending());
        b.eventos.clear();
    }
    EXPECT_FALSE(s.camera->start) << "the time limit ended the battle";
    s.flujo->salirtiempo(1);
    s.flujo->end_battle();
    EXPECT_EQ(read_records(s.stored()), (records{160, 3, 8, 5, 5, 0}));
}

// A king's banner runs its two texts 4 seconds apart and hides 4 seconds later; once the
// battle has ended the result stays shown however late a king fell.
TEST(BattleEnd, TheKingBannerTellsTheLossAndGivesWayToTheResult) {
    hud_scene s;
    s.start();
    control::battle_flow& f = *s.flujo;
    f.nombrerival1 = "Ann";
    const auto seconds = [&](double t) { s.frames(static_cast<int>(t / hud_scene::frame_seconds)); };
    const auto banner = [&] { return std::pair{s.hud->infovs->content(), control::shown(s.hud->infointro)}; };

    f.show_king_banner(1);
    EXPECT_EQ(banner(), (std::pair<std::string, bool>{"Ann King is dead", true}));
    seconds(4.1);
    EXPECT_EQ(banner(), (std::pair<std::string, bool>{"Rival loses attack strength", true}));
    seconds(4.1);
    EXPECT_FALSE(banner().second);

    f.show_king_banner(0);
    EXPECT_EQ(banner(), (std::pair<std::string, bool>{"Your King is dead", true}));
    seconds(4.1);
    EXPECT_EQ(banner().first, "You lose attack strength");

    f.show_king_banner(1);
    seconds(1.0);
    s.camera->start = true;
    f.salirtiempo(0);
    seconds(9.0);
    EXPECT_EQ(banner().first, "YOU WIN");
}

// The battle of a HUD scene running live, as loading and the intro leave it, with its
// time limit counted from `antes` seconds ago.
void run_live(hud_scene& s, float antes) {
    s.flujo->cargada = true;
    s.dibujo->todocargado = true;
    s.dibujo->tiempoinicio = s.engine().time().real_time_since_startup() - antes;
    s.batalla->empezada = true;
    s.camera->start = true;
}

void kill_division(soldados& b, int division, int cuantos) {
    const soldados::tipo_division& d = b.divisioneslista[static_cast<std::size_t>(division)];
    for (int i = d.primero; i <= d.ultimo && cuantos > 0; ++i) {
        if (!b.soldiers[i].variable.vivo) continue;
        b.matar(b.soldiers[i], 1, 0);
        --cuantos;
    }
}

// What a later death might change: the banner, the winner and the stored rewards.
struct ended {
    std::string banner;
    bool shown;
    int ganador;
    int playerganador;
    records stored;
};

ended what_ended(hud_scene& s) {
    return {s.hud->infovs->content(), control::shown(s.hud->infointro), s.flujo->ganador, s.batalla->playerganador,
            read_records(s.stored())};
}

// Once the battle has ended, a king falling in the ticks that run on through the results
// changes nothing of its end: two armies ended by the time limit with slot 0 ahead, and
// four armies after the local player is out.
TEST(BattleEnd, AKingFallingAfterTheEndChangesNothing) {
    struct caso {
        const char* nombre;
        int jugadores;
        int rey_caido;  // the division of the king that falls afterwards
    };
    const caso casos[] = {{"two armies, time up", 2, 2}, {"four armies, the local player out", 4, 4}};
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::vector<control_test::fuerza> cuatro = {
            {0, 4, {300, 0, 100}, 1, true}, {0, 1, {280, 0, 120}, 12}, {1, 4, {300, 0, 500}, 1, true},
            {1, 1, {300, 0, 480}, 12}, {2, 4, {100, 0, 300}, 1, true}, {2, 1, {120, 0, 300}, 12},
            {3, 4, {500, 0, 300}, 1, true}, {3, 1, {480, 0, 300}, 12}};
        hud_scene s = c.jugadores == 4 ? hud_scene(cuatro, 4) : hud_scene();
        s.start();
        store_before(s.prefs, 3);
        soldados& b = *s.batalla;
        if (c.jugadores == 2) {
            kill_division(b, 3, 6);  // slot 0 ahead
            run_live(s, soldados::tiempopartida + 1.0f);
        } else {
            run_live(s, 0.0f);
            kill_division(b, 0, 1);
            kill_division(b, 1, 12);  // the local player out, the others fighting on
        }
        for (int paso = 0; paso < 400 && s.camera->start; ++paso) s.frames(1);
        ASSERT_FALSE(s.camera->start) << "the battle ended";
        const ended antes = what_ended(s);
        EXPECT_EQ(antes.banner, c.jugadores == 2 ? "YOU WIN" : "YOU LOST");

        kill_division(b, c.rey_caido, 1);
        s.frames(static_cast<int>(9.0 / hud_scene::frame_seconds));
        EXPECT_EQ(what_ended(s).banner, antes.banner);
        EXPECT_TRUE(what_ended(s).shown) << "the results' tour shows the banner";
        EXPECT_EQ(what_ended(s).ganador, antes.ganador);
        EXPECT_EQ(what_ended(s).stored, antes.stored);
        if (c.jugadores == 2) {
            EXPECT_EQ(what_ended(s).playerganador, antes.playerganador);
        }
    }
}

// Four armies: the local player is out before the battle is live, and the others fight
// on. When the battle goes live its end shows the slot that was ahead when the local
// player went out, whoever leads by then.
TEST(BattleEnd, AnEndWaitingForTheBattleToGoLiveKeepsItsWinner) {
    hud_scene s(
        {{0, 4, {300, 0, 100}, 1, true}, {0, 1, {280, 0, 120}, 12}, {1, 4, {300, 0, 500}, 1, true},
         {1, 1, {300, 0, 480}, 12}, {2, 4, {100, 0, 300}, 1, true}, {2, 1, {120, 0, 300}, 12},
         {3, 4, {500, 0, 300}, 1, true}, {3, 1, {480, 0, 300}, 12}},
        4);
    s.start();
    soldados& b = *s.batalla;
    run_live(s, 0.0f);
    s.camera->start = false;  // the intro still runs
    kill_division(b, 3, 6);
    kill_division(b, 7, 3);
    kill_division(b, 0, 1);
    kill_division(b, 1, 12);
    s.frames(8);
    ASSERT_TRUE(s.flujo->finpendiente) << "the local player is out";
    ASSERT_EQ(s.flujo->ganadorpendiente, 2);
    kill_division(b, 5, 9);
    s.frames(8);
    ASSERT_EQ(b.playerganador, 3) << "slot 3 leads by the time the battle goes live";

    s.camera->start = true;
    s.flujo->end_battle();
    EXPECT_EQ(s.hud->infovs->content(), "YOU LOST");
    const auto icono = [&](int slot) {
        return s.engine().find_object("iconvic" + std::to_string(slot + 1), true)->active_self();
    };
    EXPECT_TRUE(icono(2));
    EXPECT_FALSE(icono(3));
    const auto totales = [&](int slot) {
        return s.engine().find_object("estadisticas" + std::to_string(slot + 1), true)->get_component<plat::text>()->content();
    };
    EXPECT_EQ(totales(2), "Survivors: 13 Dead: 0 Points: 0") << "slot 2 as it stood when the local player went out";
}

}  // namespace
