/*
 * Pins down the rules of the army screen with fixed numbers: footprints and places of the soldiers
 * in a division, where a division may stand on the map, what the soldier cards show, and the
 * view's angles and distances. The functions are called directly with plain values, with no engine
 * or screen set up. Footprints are (depth, width), while a division_box holds a centre and a size
 * in (x, z), so the two orders are swapped between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/army/army_placement.h"
#include "app/army/card_rules.h"
#include "app/army/formation_geometry.h"
#include "app/army/pantallaarmy.h"
#include "app/army_string.h"
#include "battle/sim/listasoldados.h"

namespace {

using plat::vec2;
using plat::vec3;

// Troop types that the cases use by name; the others appear as plain numbers, such as 3 for
// archers.
constexpr int infantry = 1;
constexpr int cavalry = 4;
constexpr int dragon = 7;
constexpr int giant = 9;

// Footprints (depth, width) of the army map's previews in the five formations.
TEST(PreviewGeometry, FootprintsOfTheFiveFormations) {
    struct row {
        int tipo, n, formacion;
        vec2 huella;
    };
    // Formation 4 is formation 3 turned round, and 6 is 5 turned round: 100 infantry take 5 by 20
    // and 20 by 5. A footprint may have spare places, as 7 by 6 gives 42 for 40 men. Cavalry need
    // 1.5 times the room of infantry, so 3 by 14 becomes 4.5 by 21. A dragon keeps 5 by 5 in the
    // formations tried, and an empty division still gets 1 by 1.
    const std::vector<row> casos = {
        {infantry, 100, 2, {10, 10}}, {infantry, 100, 3, {5, 20}}, {infantry, 100, 4, {20, 5}},
        {infantry, 100, 5, {2, 50}},  {infantry, 100, 6, {50, 2}}, {infantry, 40, 2, {7, 6}},
        {infantry, 40, 3, {3, 14}},   {infantry, 40, 4, {14, 3}},  {infantry, 40, 5, {2, 20}},
        {infantry, 40, 6, {20, 2}},   {infantry, 8, 2, {4, 2}},    {infantry, 8, 3, {1, 8}},
        {infantry, 8, 4, {8, 1}},     {infantry, 8, 5, {1, 8}},    {infantry, 8, 6, {8, 1}},
        {cavalry, 40, 3, {4.5f, 21}}, {giant, 3, 2, {9, 3}},       {dragon, 1, 2, {5, 5}},
        {dragon, 1, 3, {5, 5}},       {dragon, 1, 6, {5, 5}},      {infantry, 0, 2, {1, 1}},
    };
    for (const row& c : casos) {
        // posbase takes formation, type and count, while a row lists type, count and formation;
        // all are ints, so the compiler would not notice a mix-up.
        const vec2 h = army_map::posbase(c.formacion, c.tipo, c.n);
        EXPECT_EQ(h, c.huella) << c.n << " of type " << c.tipo << " in formation " << c.formacion;
    }
}

// √100 / 4 = 2.5 rounds half to even: 2 rows deep, not 3.
TEST(PreviewGeometry, TheLongFormationRoundsItsRowsHalfToEven) {
    EXPECT_EQ(army_map::posbase(5, infantry, 100).x, 2.0f);
    EXPECT_EQ(army_map::posbase2(2, 5, 100, 1, infantry, vec3(0.0f)).z, 1.0f - 0.0f) << "r = 2: ranks at +1 and 0";
}

// Every soldier of a formation takes its own place inside the footprint, centred on the
// division; one soldier stands exactly on the division's point.
TEST(PreviewGeometry, SoldiersFillTheirFootprintEachInItsOwnPlace) {
    struct row {
        int tipo, n, formacion;
    };
    for (const row& c : std::vector<row>{{infantry, 100, 3}, {infantry, 40, 4}, {infantry, 100, 5}, {cavalry, 40, 3},
                                          {giant, 3, 2}, {infantry, 8, 6}}) {
        const vec2 huella = army_map::posbase(c.formacion, c.tipo, c.n);
        std::vector<vec3> sitios;
        for (int i = 0; i < c.n; ++i) {
            const vec3 p = army_map::posbase2(i, c.formacion, c.n, 1, c.tipo, vec3(0.0f));
            // The width, huella.y, bounds x and the depth, huella.x, bounds z: 100 infantry in
            // formation 3 stay within 10.5 and 3. The extra half unit is needed because ranks may
            // sit off centre, as the two at +1 and 0 in the test above.
            EXPECT_LE(std::abs(p.x), huella.y / 2.0f + 0.5f) << c.n << " in " << c.formacion;
            EXPECT_LE(std::abs(p.z), huella.x / 2.0f + 0.5f) << c.n << " in " << c.formacion;
            // Compares with the soldiers placed earlier, before this one is added, so no place is
            // compared with itself.
            for (const vec3& otro : sitios) EXPECT_NE(p, otro);
            sitios.push_back(p);
        }
    }
    EXPECT_EQ(army_map::posbase2(0, 2, 1, 1, dragon, vec3(3.0f, 0.0f, 4.0f)), vec3(3.0f, 0.0f, 4.0f));
}

TEST(PreviewGeometry, JitterOddsAndReachByTroopType) {
    struct row {
        int tipo;
        float v, esperado;
    };
    // The draw decides both the direction and whether the soldier moves at all: for cavalry 0.39
    // gives -0.2, 0.5 gives 0.2 and 0.85 nothing. The reach goes from 0.1 for infantry to 0.3 for
    // giants. A moved threshold shows up here if it crosses one of these draws.
    for (const row& c : std::vector<row>{{cavalry, 0.39f, -0.2f}, {cavalry, 0.5f, 0.2f}, {cavalry, 0.85f, 0.0f},
                                          {infantry, 0.79f, 0.1f}, {giant, 0.1f, -0.3f}, {giant, 0.3f, 0.3f},
                                          {giant, 0.5f, 0.0f}, {3, 0.3f, 0.1f}, {3, 0.45f, 0.0f}}) {
        EXPECT_FLOAT_EQ(army_map::jitter(c.tipo, c.v), c.esperado) << "type " << c.tipo << " draw " << c.v;
    }
}

TEST(PreviewGeometry, PlatformFlagAndShadowByTroopType) {
    const vec2 huella{5.0f, 20.0f};
    struct row {
        int tipo;
        vec3 plataforma;
        float bandera, sombra;
        std::string_view poste;
        bool segunda;
    };
    // With a footprint 5 deep and 20 wide, the platform is 20 in x and 5 in z. Types 0 and 7
    // ignore the footprint and stand on a 4 by 4 platform.
    for (const row& c : std::vector<row>{{0, {4, 1, 4}, 2, 1.5f, "flagpole_02", false},
                                          {1, {20, 0.6f, 5}, 1, 1, "flagpole_01", true},
                                          {3, {20, 0.6f, 5}, 1, 1, "flagpole_03", true},
                                          {5, {20, 0.6f, 5}, 1, 1, "flagpole_03", false},
                                          {4, {20, 1, 5}, 2, 1.5f, "flagpole_01", true},
                                          {6, {20, 0.6f, 5}, 1, 1, "flagpole_01", true},
                                          {7, {4, 2.5f, 4}, 2, 4, "flagpole_02", false},
                                          {9, {20, 1.5f, 5}, 2, 3, "flagpole_02", false}}) {
        const army_map::preview_look l = army_map::look_of(c.tipo, huella);
        EXPECT_EQ(l.platform_scale, c.plataforma) << c.tipo;
        EXPECT_EQ(l.flag_height, c.bandera) << c.tipo;
        EXPECT_EQ(l.shadow_factor, c.sombra) << c.tipo;
        EXPECT_EQ(l.flag_pole, c.poste) << c.tipo;
        EXPECT_EQ(l.second_flag, c.segunda) << c.tipo;
    }
}

// A new division of 100 infantry starts its scan at the corner of smallest x and largest
// z, and its cells there are X 055 and Z 632; blocked spots push it right, row by row.
TEST(ArmyPlacement, TheFreeSpotScanStartsAtTheCornerAndPassesPlatforms) {
    const vec2 huella = army_map::posbase(3, infantry, 100);
    const army_map::free_spot vacio = army_map::scan_free_spot(huella, {});
    EXPECT_TRUE(vacio.free);
    // The area begins at x 200 and ends at z 270, and the 20 by 5 footprint keeps a margin of 1:
    // 200 + 10 + 1 = 211 and 270 - 2.5 - 1 = 266.5. Cells are fifths of a unit, cut to whole
    // numbers: (211 - 200) * 5 = 55 and (266.5 - 140) * 5 = 632.5, so 632.
    EXPECT_EQ(vacio.position, vec2(211.0f, 266.5f));
    EXPECT_EQ(x_cell_of(vacio.position.x), 55);
    EXPECT_EQ(z_cell_of(vacio.position.y), 632);
    sim::army_record r{1, 1, 3, 9, 55};
    army_slots slots = empty_army_slots();
    slots[3] = record_integer(r);
    EXPECT_EQ(army_text_of(slots), "113009055") << "cells below 100 are zero-padded";

    const std::vector<army_map::division_box> una = {{{215.0f, 265.0f}, {10.0f, 4.0f}}};
    const army_map::free_spot junto = army_map::scan_free_spot(huella, una);
    EXPECT_TRUE(junto.free);
    // The platform spans x 210 to 220 and blocks the corner spot, which reaches from 201 to 221.
    // The next free centre is its right edge plus half a footprint and the margin, 220 + 10 + 1 =
    // 231, in the same row.
    EXPECT_EQ(junto.position, vec2(215.0f + 5.0f + 11.0f, 266.5f)) << "just right of the platform and its margin";

    // A platform over the whole area: the scan runs out of rows, and the spot is not free.
    const std::vector<army_map::division_box> todo = {{{300.0f, 205.0f}, {200.0f, 130.0f}}};
    EXPECT_FALSE(army_map::scan_free_spot(huella, todo).free);
}

TEST(ArmyPlacement, OverlapMovesAndFormationChecks) {
    const army_map::division_box a{{250.0f, 200.0f}, {10.0f, 4.0f}};
    EXPECT_FALSE(army_map::overlaps(a, {{260.0f, 200.0f}, {10.0f, 4.0f}})) << "touching edges";
    // The first box ends at x 255 and this one starts at 254.9; at 260 both edges were 255, which
    // does not count as overlap.
    EXPECT_TRUE(army_map::overlaps(a, {{259.9f, 200.0f}, {10.0f, 4.0f}}));
    const std::vector<army_map::division_box> cajas = {a, {{259.0f, 201.0f}, {10.0f, 4.0f}}, {{300.0f, 200.0f}, {2, 2}}};
    // chocar answers true when the box at the index is clear of the others, not when it hits one:
    // box 0 meets box 1, which starts at x 254, while box 2 stands alone.
    EXPECT_FALSE(army_map::chocar(cajas, 0));
    EXPECT_TRUE(army_map::chocar(cajas, 2));

    // The centre stays half a size inside the area: 200 + 5 = 205 and 270 - 2 = 268. On the other
    // sides the limits are 399 and 140, which give 394 and 142.
    EXPECT_EQ(army_map::clamp_move({100.0f, 500.0f}, {10.0f, 4.0f}), vec2(205.0f, 268.0f));
    EXPECT_EQ(army_map::clamp_move({500.0f, 0.0f}, {10.0f, 4.0f}), vec2(394.0f, 142.0f));
    EXPECT_TRUE(army_map::cells_in_area({399.0f, 270.0f}));
    // 199.9 would be x cell -0.5, refused although cutting it would give 0. At the other end 400
    // gives cell 1000, one digit more than the army text has room for.
    EXPECT_FALSE(army_map::cells_in_area({199.9f, 200.0f}));
    EXPECT_TRUE(army_map::cells_in_area({399.9f, 200.0f})) << "x cell 999.5 cuts to 999";
    EXPECT_FALSE(army_map::cells_in_area({400.0f, 200.0f}));

    EXPECT_TRUE(army_map::footprint_inside({250.0f, 200.0f}, {5.0f, 20.0f}));
    EXPECT_FALSE(army_map::footprint_inside({205.0f, 200.0f}, {5.0f, 20.0f})) << "the wide formation crosses x 200";
    // The footprint covers x 240 to 260 and z 197.5 to 202.5, so it meets the first two boxes and
    // misses the third, which starts at x 299.
    EXPECT_EQ(army_map::footprint_overlaps({250.0f, 200.0f}, {5.0f, 20.0f}, cajas), 2);
}

// Fills the fields that the card figures are tested on and leaves the rest at their defaults.
listasoldados::tiposoldado row_of(int tipo, int cantdivision, int vida, int velocidad, int dano, int distancia) {
    listasoldados::tiposoldado t;
    t.tipo = tipo;
    t.cantdivision = cantdivision;
    t.vida = vida;
    t.velocidad = velocidad;
    t.dano = dano;
    t.distancia = distancia;
    return t;
}

TEST(SoldierCards, StatTextsAndBarsClampedFull) {
    // Texts begin with a space, and range is given in thousandths: 60000 shows as 60, and the
    // giant's 1500 as 1, cut and not rounded. Half a bar at 125 men, 4000 life, 60 speed and 100
    // damage puts full bars at 250, 8000, 120 and 200, so the giant's 20000 life would be 2.5 bars
    // without the clamp.
    const army_cards::card_stats arquero = army_cards::stats_of(row_of(3, 125, 4000, 60, 100, 60000));
    EXPECT_EQ(arquero.texts, (std::array<std::string, 5>{" 125", " 4000", " 60", " 100", " 60"}));
    EXPECT_EQ(arquero.bars, (std::array<float, 5>{0.5f, 0.5f, 0.5f, 0.5f, 1.0f}));
    const army_cards::card_stats gigante = army_cards::stats_of(row_of(9, 3, 20000, 30, 400, 1500));
    EXPECT_EQ(gigante.texts[4], " 1") << "range in whole units";
    EXPECT_EQ(gigante.bars[1], 1.0f) << "life beyond the bar's scale fills it, no more";
    EXPECT_EQ(gigante.bars[3], 1.0f);
}

TEST(SoldierCards, DescriptionsLeadWithWhatTheTroopIsStrongAgainst) {
    listasoldados::tiposoldado t;
    t.descripcion = "Brave.";
    struct row {
        int buenovs;
        std::optional<std::string> texto;
    };
    // -1 leaves the description without a lead, while 0 and 8 give no text at all, which is not
    // the same as an empty one.
    for (const row& c : std::vector<row>{{1, "Strong vs infantry. Brave."}, {2, "Strong vs heavy infantry. Brave."},
                                          {3, "Strong vs archers. Brave."}, {4, "Strong vs cavalry. Brave."},
                                          {5, "Strong vs wizards. Brave."}, {6, "Strong vs lancers. Brave."},
                                          {7, "Strong vs dragons. Brave."}, {9, "Strong vs giants. Brave."},
                                          {-1, "Brave."}, {0, std::nullopt}, {8, std::nullopt}}) {
        t.buenovs = c.buenovs;
        EXPECT_EQ(army_cards::description_of(t), c.texto) << c.buenovs;
    }
}

// The card states over the face as it stands, in the order the refreshes apply them.
TEST(SoldierCards, CardStates) {
    using army_cards::card_face;
    using army_cards::card_facts;
    // The facts are, in order: is a king, is the chosen king, can be afforded, price. An
    // affordable card shows the price on its unlock button; otherwise the button is hidden and the
    // price moves to the info line.
    card_face asequible;
    army_cards::bloqueo(asequible, {false, false, true, 800});
    EXPECT_TRUE(asequible.unlock);
    EXPECT_EQ(asequible.unlock_label, "800 GOLD");
    EXPECT_TRUE(asequible.lock);
    EXPECT_FALSE(asequible.select);
    EXPECT_EQ(asequible.info, "");
    card_face caro;
    army_cards::bloqueo(caro, {false, false, false, 1000});
    EXPECT_FALSE(caro.unlock);
    EXPECT_EQ(caro.info, "1000 GOLD");

    // Bought: the price line goes with the lock.
    army_cards::desbloqueo(caro, {false, false, true, 1000});
    EXPECT_TRUE(caro.select);
    EXPECT_FALSE(caro.lock);
    EXPECT_EQ(caro.info, "");

    card_face lleno;
    army_cards::desbloqueo(lleno, {});
    army_cards::desactivar(lleno, {}, true);
    EXPECT_EQ(lleno.info, "FULL ARMY");
    EXPECT_FALSE(lleno.select);
    card_face rey_otro;
    army_cards::desbloqueo(rey_otro, {true, false, true, 0});
    army_cards::desactivar(rey_otro, {true, false, true, 0}, true);
    EXPECT_TRUE(rey_otro.select) << "kings stay selectable in a full army";

    // The old king reads "SELECTED" no longer once another king is chosen.
    card_face rey;
    army_cards::desbloqueo(rey, {true, true, true, 0});
    EXPECT_EQ(rey.info, "SELECTED");
    EXPECT_FALSE(rey.select);
    // The same face is passed on from step to step, so a refresh has to clear what an earlier one
    // wrote, here the "SELECTED" line, as well as set what is new.
    army_cards::actualizarrey(rey, {true, false, true, 0}, true);
    EXPECT_EQ(rey.info, "");
    EXPECT_TRUE(rey.select);
    army_cards::actualizarrey(rey, {true, true, true, 0}, true);
    EXPECT_EQ(rey.info, "SELECTED");
}

TEST(SoldierCards, ConfirmationTexts) {
    listasoldados::tiposoldado t;
    t.nombre = "Dragon";
    t.precio = 5000;
    EXPECT_EQ(army_cards::confirmation_title(t), "Click Confirm to unlock the Dragon soldier.");
    EXPECT_EQ(army_cards::confirmation_price(t), "-5000");
}

// Four faction buttons a line, five troop type buttons; the second line starts again at
// the left, one button and a gap lower.
TEST(SoldierCards, CategoryGrid) {
    const float t = army_cards::category_button_size(576.0f, 69.47f, 1280.0f, army_cards::faction_mode);
    EXPECT_NEAR(t, (576.0f - 69.47f) / 2.4f, 1e-3f);
    // The smaller of two sizes counts: the height would allow 506.53 / 2.4, about 211, but five
    // buttons across 1000 leave 1000 / 5.4, about 185.
    EXPECT_NEAR(army_cards::category_button_size(576.0f, 69.47f, 1000.0f, army_cards::troop_type_mode), 1000.0f / 5.4f, 1e-3f)
        << "five a line on a narrower screen";
    const float h = 576.0f - 69.47f;
    for (const auto& [modo, k] : {std::pair{army_cards::faction_mode, 4}, std::pair{army_cards::troop_type_mode, 5}}) {
        const vec2 primero = army_cards::category_button_position(0, modo, t, 1280.0f, h);
        const vec2 ultimo = army_cards::category_button_position(k - 1, modo, t, 1280.0f, h);
        const vec2 siguiente = army_cards::category_button_position(k, modo, t, 1280.0f, h);
        EXPECT_EQ(ultimo.y, primero.y) << k << " a line";
        EXPECT_EQ(siguiente.x, primero.x);
        // y grows upwards, so a lower line has a smaller y; the strict comparison demands a gap
        // beyond the button's own size.
        EXPECT_LT(siguiente.y, primero.y - t);
    }
}

TEST(SoldierCards, CardPlacesAndScrollLimits) {
    const float r0 = army_cards::reference_width(2400.0f, 1080.0f);
    // The width of the screen once its height is scaled to 720: 2400 * 720 / 1080 = 1600.
    EXPECT_FLOAT_EQ(r0, 1600.0f);
    // Cards stand 500 apart, the first one 250 in from the left edge: -640 + 250 = -390, and two
    // further on 610. The scroll limit is what does not fit, 8 * 500 - 1280 = 2720, and stops at 0
    // when everything fits.
    EXPECT_EQ(army_cards::card_position(0, 1280.0f), vec2(-390.0f, -72.0f));
    EXPECT_EQ(army_cards::card_position(2, 1280.0f), vec2(610.0f, -72.0f));
    EXPECT_FLOAT_EQ(army_cards::scroll_limit(8, 1280.0f), 2720.0f);
    EXPECT_EQ(army_cards::scroll_limit(1, 1280.0f), 0.0f);
    EXPECT_EQ(army_cards::scroll_limit(2, 1600.0f), 0.0f) << "a very wide screen never gets a negative limit";
}

TEST(ArmyMapView, AnglesAndRectangleDistances) {
    // Degrees from 0 up to 360, counted from the x axis towards y, so straight down is 270 and not
    // -90. Two equal points have no direction and give 0.
    EXPECT_FLOAT_EQ(pantallaarmy::Angle({0, 0}, {1, 0}), 0.0f);
    EXPECT_FLOAT_EQ(pantallaarmy::Angle({0, 0}, {0, 1}), 90.0f);
    EXPECT_FLOAT_EQ(pantallaarmy::Angle({0, 0}, {0, -1}), 270.0f);
    EXPECT_EQ(pantallaarmy::Angle({5, 5}, {5, 5}), 0.0f);
    // A ratio rounded past 1 still gives an angle.
    const float a = pantallaarmy::Angle({0.0f, 0.0f}, {1e30f, 1e-30f});
    EXPECT_FALSE(std::isnan(a));
    // The second argument is half the size. Inside, the result is minus the distance to the
    // nearest edge, here 1; from (5, 5) the gaps are 3 and 4, so the distance is 5.
    EXPECT_FLOAT_EQ(pantallaarmy::GetDistanceToRect({0, 0}, {2, 1}, {0, 0}), -1.0f);
    EXPECT_FLOAT_EQ(pantallaarmy::GetDistanceToRect({0, 0}, {2, 1}, {5, 0}), 3.0f);
    EXPECT_FLOAT_EQ(pantallaarmy::GetDistanceToRect({0, 0}, {2, 1}, {5, 5}), 5.0f);
    // The first two values lie on 20 + 0.4 * x, giving 36 and 22; at 200 that would be 100, and
    // the pitch stops at 60.
    EXPECT_FLOAT_EQ(pantallaarmy::pitch_at(40.0f), 36.0f);
    EXPECT_FLOAT_EQ(pantallaarmy::pitch_at(5.0f), 22.0f);
    EXPECT_FLOAT_EQ(pantallaarmy::pitch_at(200.0f), 60.0f);
}

}  // namespace
