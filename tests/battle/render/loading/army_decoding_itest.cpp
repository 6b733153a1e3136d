/*
 * Loads whole battles from army strings and checks what decoding leaves behind: placed and counted
 * divisions, life totals, and the models, materials and baked meshes that divisions share. An army
 * is a run of nine-digit records with the king's first, and divisions are numbered through the
 * slots in order, so an expected index is found by counting records. Tests that compare several
 * battles build a local fixture for each case. The callback given to load changes the session, the
 * battle or the armies of slots 2 and 3.
 */
#include "support/render/battle_loading_fixture.h"
#include "content/content_keys.h"
#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test_support::battle_loading_fixture;

// The digits are faction, troop type, formation and two three-digit cells: faction 1, type 0 for
// the king, formation 1, A 587 and B 199.
const std::string humans_king = "101587199";
const std::string elves_king = "201587199";

struct decoding : ::testing::Test, battle_loading_fixture {
    // A missing division makes at() throw, which fails the test instead of reading past the end.
    const sim::division_inicial& division(int i) { return d().decoded.at(static_cast<std::size_t>(i)); }
    // A key that was never requested counts as 0.
    int requests_of(const std::string& key) { return requested.count(key) ? requested.at(key) : 0; }
};

TEST_F(decoding, EachSlotPlacesItsRecordsAsTheFieldIsDivided) {
    // The expected points work out at 0.2 units a cell, so A 456 gives 91.2 and B 789 gives 157.8.
    // Slot 0 of two stands at 200 + 91.2 and 140 + 157.8. Slot 1 is mirrored, at 400 - 91.2 online
    // and 400 - 182.4 offline, with z at 460 - 157.8. In a turned slot B runs along x: slot 2 has
    // x at 40 + 157.8.
    struct place_case {
        const char* what;
        int players;
        bool online;
        int slot;
        float x, z;
    };
    // Record 123456789: faction 1, heavy infantry, formation 3, A 456, B 789.
    const std::vector<place_case> cases = {
        {"slot 0", 2, false, 0, 291.2f, 297.8f},
        {"slot 1 offline doubles the x spread", 2, false, 1, 217.6f, 302.2f},
        {"slot 1 online", 2, true, 1, 308.8f, 302.2f},
        {"slot 0 of four", 4, false, 0, 291.2f, 197.8f},
        {"slot 2 of four, turned", 4, false, 2, 197.8f, 308.8f},
        {"slot 3 of four, turned", 4, false, 3, 402.2f, 222.4f},
    };
    for (const place_case& c : cases) {
        SCOPED_TRACE(c.what);
        battle_loading_fixture f;
        // Each slot has a king, and only the slot under test gets a second record. The kings of
        // slots 0 to c.slot come before that record, so its division is number c.slot + 1.
        std::array<std::string, 4> armies = {humans_king, humans_king, humans_king, humans_king};
        armies[static_cast<std::size_t>(c.slot)] += "123456789";
        // load takes two armies directly; those of slots 2 and 3 go in through the callback.
        ASSERT_TRUE(f.load(armies[0], armies[1], 1, [&](control::battle_manager& m, test_support::battle_loading_fixture::armies& ejercitos) {
            m.sesion.Playerss = c.players;
            m.sesion.partidaonline = c.online;
            ejercitos[2] = armies[2];
            ejercitos[3] = armies[3];
        }));
        ASSERT_TRUE(f.d().todocargado) << f.d().load_failure.value_or("");
        const sim::division_inicial& placed = f.d().decoded.at(static_cast<std::size_t>(c.slot + 1));
        EXPECT_EQ(placed.player, c.slot);
        EXPECT_FLOAT_EQ(placed.punto.x, c.x);
        EXPECT_FLOAT_EQ(placed.punto.z, c.z);
    }
}

TEST_F(decoding, CountsFollowTheSlotsFactorAndTheKingIsAlone) {
    // Slot 1: king, infantry (200), archers (90), wizards (20), giant (4).
    ASSERT_TRUE(load(humans_king, humans_king + "112100300133120300153140300193160300", 1,
                     [](control::battle_manager& m, test_support::battle_loading_fixture::armies&) { m.batalla.multcant2 = 1.5f; }));
    // The first 1 is slot 0's king and the second slot 1's, both untouched by the factor of 1.5.
    // The others are 200, 90, 20 and 4 times 1.5.
    const std::vector<int> expected = {1, 1, 300, 135, 30, 6};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(division(static_cast<int>(i)).soldados, expected[i]) << i;
    }
    EXPECT_TRUE(division(1).soyrey);
    EXPECT_EQ(division(1).tipo, sim::troop::king_division);
    EXPECT_EQ(b().Sizes[1], 1 + 300 + 135 + 30 + 6);
    // Soldier 0 is slot 0's king and soldier 1 is slot 1's, so the infantry begins at 2.
    const int first = b().divisioneslista[2].primero;
    EXPECT_EQ(first, 2) << "slot 1's soldiers follow slot 0's";
}

TEST_F(decoding, LifeTotalsAreSharedOutByThePlayersInTheBattle) {
    // With the king's 5 000 this army holds 20 000: formation 3 counts the dragon's 10 000 in
    // full, formation 5 only half.
    const std::string dragons = humans_king + "173400300173500300";  // 10 000, then half
    const std::string infantry = humans_king + "112100300";             // 5 000 + 20 000
    struct life_case {
        const char* what;
        int players;
        std::array<std::string, 4> armies;
        std::array<int, 4> inicio;
        // Half the sum of the armies before any sharing out: (20 000 + 5 000) / 2 = 12 500 for two
        // players, 50 000 / 2 for three and 55 000 / 2 for four.
        int vidatotal;
    };
    // With two players a fifth of the smaller army, 5 000 / 5 = 1 000, comes off every slot, so
    // the two empty ones end at -1000. With three, 25 000 / 1.5 rounds to 16667 and the empty slot
    // stays at 0.
    const std::vector<life_case> cases = {
        {"two players: each loses a fifth of the smaller", 2, {dragons, humans_king, "", ""},
         {19000, 4000, -1000, -1000}, 12500},
        {"three players: divided by 1.5, half to even", 3, {infantry, humans_king, dragons, ""},
         {16667, 3333, 13333, 0}, 25000},
        {"four players: kept", 4, {infantry, humans_king, dragons, humans_king},
         {25000, 5000, 20000, 5000}, 27500},
    };
    for (const life_case& c : cases) {
        SCOPED_TRACE(c.what);
        battle_loading_fixture f;
        ASSERT_TRUE(f.load(c.armies[0], c.armies[1], 1, [&](control::battle_manager& m, test_support::battle_loading_fixture::armies& ejercitos) {
            m.sesion.Playerss = c.players;
            ejercitos[2] = c.armies[2];
            ejercitos[3] = c.armies[3];
        }));
        ASSERT_TRUE(f.d().todocargado);
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(f.b().vidasplayersinicio[p], c.inicio[p]) << p;
            EXPECT_EQ(f.b().vidasplayers[p], c.inicio[p]) << p;
            EXPECT_EQ(f.b().vidastotalplayers[p], c.vidatotal) << p;
        }
        EXPECT_EQ(f.b().vidatotal, c.vidatotal);
    }
}

TEST_F(decoding, DivisionsOfOneTroopShareOneBakedSetAcrossTeams) {
    const std::string archers = "232400300";
    // Slot 0 holds divisions 0 to 3: king, archers, dragon and giant. Slot 1 holds 4 to 6: its
    // king and two divisions of archers.
    ASSERT_TRUE(load(humans_king + archers + "173400300" + "193500300", elves_king + archers + archers));
    ASSERT_TRUE(d().todocargado);
    battle_drawing& dib = d();
    ASSERT_EQ(dib.horneados.size(), 1u) << "kings, dragons and giants bake nothing";
    // The size checked just before is what allows begin() to be dereferenced.
    const bake_set* set = dib.horneados.begin()->second.get();
    EXPECT_TRUE(set->complete());
    for (const int i : {1, 5, 6}) EXPECT_EQ(dib.divisiones[i].baked, set) << i;
    for (const int i : {0, 2, 3, 4}) EXPECT_EQ(dib.divisiones[i].baked, nullptr) << i;
    for (const auto* lista : {&set->animaciones, &set->animacioneslejos}) {
        // Three divisions share the set but wear only two materials, and copias is 2, not 3.
        for (const auto& e : *lista) EXPECT_EQ(e.copias, 2);
    }
    EXPECT_EQ(set->animacionestrans.copias, 2);
    EXPECT_NE(dib.divisiones[1].material, dib.divisiones[5].material) << "each team its colours";
    EXPECT_EQ(dib.divisiones[5].material, dib.divisiones[6].material);
    EXPECT_EQ(dib.divisiones[5].objeto.get(), dib.divisiones[6].objeto.get()) << "one model a T-F-slot";
}

TEST_F(decoding, EachModelMaterialAndMeshIsLoadedOnceABattle) {
    const std::string infantry = "112100300";
    // Four infantry divisions and two kings, so anything loaded per division would show up as a
    // higher count than those below.
    ASSERT_TRUE(load(humans_king + infantry + infantry + infantry, humans_king + infantry));
    ASSERT_TRUE(d().todocargado);
    EXPECT_EQ(requests_of(content::model_key("infanteria1")), 2) << "once for each slot";
    EXPECT_EQ(requests_of(content::material_key("WK_Standard_Units")), 1);
    EXPECT_EQ(requests_of(content::material_key("WK_Standard_Units_Red")), 1);
    EXPECT_EQ(requests_of(content::lod_mesh_key(2, 1, 1)), 1) << "one bake for the troop";
    EXPECT_EQ(requests_of(content::flag_key(1, "a")), 3) << "every division has its flag";
    EXPECT_EQ(d().materialesnombre.size(), 5u) << "two blues, two reds and the king's horse";
    // A king's and an infantry model for each of the two slots.
    EXPECT_EQ(d().objetos.size(), 4u);
}

// A card's corner shows its troop's symbol; the king's card has none, so its corner
// picture is put away rather than left blank.
TEST_F(decoding, OnlyTroopCardsShowATroopSymbol) {
    ASSERT_TRUE(load(humans_king + "112100300" + "132100300", humans_king));
    ASSERT_TRUE(d().todocargado);
    // Gives null both when the division has no marker and when the marker has no such child, so
    // each use is preceded by a check for null.
    const auto simbolo = [&](int i) {
        plat::scene_object* marcador = d().divisiones[i].marcador.get();
        return marcador != nullptr ? marcador->find_child("fondo") : nullptr;
    };
    ASSERT_NE(simbolo(0), nullptr);
    EXPECT_FALSE(simbolo(0)->active_self()) << "the king";
    // Pairs of division number and troop type; the type is the second digit of the records loaded
    // above.
    for (const auto& [i, tipo] : {std::pair{1, 1}, std::pair{2, 3}}) {
        ASSERT_NE(simbolo(i), nullptr) << i;
        EXPECT_TRUE(simbolo(i)->active_self()) << i;
        const plat::image* imagen = simbolo(i)->get_component<plat::image>();
        ASSERT_NE(imagen, nullptr) << i;
        EXPECT_EQ(imagen->sprite(), e().content().builtin<plat::sprite>(content::troop_marker_sprite_name(tipo))) << i;
    }
}

TEST_F(decoding, EveryFactionsArmiesLoad) {
    for (int fraccion = 1; fraccion <= 8; ++fraccion) {
        SCOPED_TRACE(fraccion);
        // Pairs each faction with the next one, and 8 with 1.
        const int rival = fraccion % 8 + 1;
        const auto army = [](int f) {
            std::string s = std::to_string(f) + "01587199";
            // Each piece completes a nine-digit record: the faction, the type, formation 3 and the
            // cells 400 and 300.
            for (const int tipo : {1, 2, 3, 4, 5, 6, 9}) s += std::to_string(f) + std::to_string(tipo) + "3400300";
            // Only factions 1 to 4 get a record of type 7, the dragon.
            if (f <= 4) s += std::to_string(f) + "73500300";
            return s;
        };
        battle_loading_fixture f;
        // The remainder makes the map run through 1 to 7 and then 0, so eight maps are loaded
        // along with the eight factions.
        ASSERT_TRUE(f.load(army(fraccion), army(rival), fraccion % 8));
        ASSERT_TRUE(f.d().todocargado) << f.d().load_failure.value_or("");
        EXPECT_EQ(f.b().divisioncont, static_cast<int>(f.d().decoded.size()));
        for (int i = 0; i < f.b().divisioncont; ++i) {
            const sim::division_inicial& dv = f.d().decoded[static_cast<std::size_t>(i)];
            // Kings and large troops take no part in baking, so eligible() has to be false for
            // exactly these.
            const bool drawn_near = dv.soyrey || sim::is_large(dv.tipo);
            EXPECT_EQ(f.d().divisiones[i].eligible(), !drawn_near) << "division " << i;
            EXPECT_TRUE(f.d().divisiones[i].bandera) << "division " << i;
            if (dv.tipo == sim::troop::giant) {
                EXPECT_FALSE(f.d().divisiones[i].rp.has_value()) << "one model a colour, no team material";
            }
        }
    }
}

}  // namespace
