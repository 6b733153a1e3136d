/*
 * Compares battles built alike that differ by one edit, using the state hash, the first differing
 * field of the dump and the digests, which name a record and a field. Each case edits a battle of
 * its own, so changes cannot pile up, and the comparisons rely on order_battle giving equal
 * battles each time. Edits in the first test must stay invisible, those in the second must be
 * named, and the last test checks the precision of the dump.
 */
#include "battle/sim/state_dump.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "support/battle/order_battle.h"

namespace {

using battle_test::order_battle;
using battle_test::soldier_of;
using soldado = soldados::soldado;
// One edit to a battle: nombre labels a failure, hacer changes the battle it is given.
struct cambio {
    const char* nombre;
    std::function<void(soldados&)> hacer;
};

// What the frame step writes, or only drawing reads, stays out of the state: a peer that
// draws differently must hash alike.
TEST(StateFields, WhatDrawingWritesStaysOutOfTheState) {
    // The explicit reference return type matters: without it the lambda would return a copy of the
    // soldier and the edits below would be lost.
    const auto s = [](soldados& b) -> soldado& { return b.soldiers[soldier_of(b, 0, 3)]; };
    const cambio cambios[] = {
        {"targetdir", [&](soldados& b) { s(b).targetdir = {0.6f, 0, 0.8f}; }},
        {"girar", [&](soldados& b) { s(b).girar = 7; }},
        {"cercagirar", [&](soldados& b) { s(b).cercagirar = true; }},
        {"estados", [&](soldados& b) { s(b).estados = soldados::run; }},
        {"ataqueanim", [&](soldados& b) { s(b).ataqueanim = soldados::attack; }},
        {"tiempoanimacion", [&](soldados& b) { s(b).tiempoanimacion = 40; }},
        {"activar", [&](soldados& b) { s(b).activar = true; }},
        {"the drawn target", [&](soldados& b) { s(b).posicionesimpbuena = {1, 2, 3}; }},
        {"destinos4, the marker", [&](soldados& b) { s(b).destinos4 = {5, 0, 5}; }},
        {"disparo", [&](soldados& b) { s(b).disparo = 3; }},
        {"the frame cadences", [&](soldados& b) { s(b).conframe = s(b).conframe2 = 9; }},
        {"the drawing's view", [&](soldados& b) { b.vista.distanciasonido = 3.0f; }},
        {"the events", [&](soldados& b) { b.eventos.record({sim::evento::tipo::rey_caido, 1}); }},
    };
    const auto base = order_battle();
    for (const cambio& c : cambios) {
        const auto b = order_battle();
        c.hacer(*b);
        // The hash and the field comparison are checked separately, so a drawing field that
        // slipped into just one of them is still caught.
        EXPECT_EQ(b->state_hash(), base->state_hash()) << c.nombre;
        EXPECT_EQ(sim::first_difference(*base, *b), "") << c.nombre;
    }
}

// A change to one field of the state is named in the dump's terms and by the digests.
TEST(StateFields, TheFirstDifferingFieldIsNamed) {
    // The expected texts are searched for as parts of the reports, so values need not be spelled
    // out; the division case does pin them, as -1 / 0. The leading space in " vida: " keeps a
    // longer name that ends in vida from matching.
    struct caso {
        cambio que;
        const char* diferencia;  // first_difference's report
        const char* registro;    // the digests' first differing record
        const char* campo;
    };
    // The index comes from a temporary battle and is used on the others, which holds because
    // order_battle lays its soldiers out the same way each time.
    const int k = soldier_of(*order_battle(), 1, 2);
    const caso casos[] = {
        {{"a soldier's life", [&](soldados& b) { b.soldiers[k].vida = 7; }},
         " vida: ", "soldier", "vida"},
        {{"a position", [&](soldados& b) { b.soldiers[k].variable.posiciones.x += 0.5f; }},
         "variable.posiciones: ", "soldier", "variable.posiciones"},
        {{"a division's target", [](soldados& b) { b.divisioneslista[2].divisione = 0; }},
         "division 2 divisione: -1 / 0", "division 2", "divisione"},
        {{"the battle clock", [](soldados& b) { b.tiempo += 1; }}, "battle tiempo: ",
         "battle", "tiempo"},
    };
    const auto base = order_battle();
    const sim::state_digest digest_base = sim::digest_of(*base);
    // Two untouched battles must digest alike first, or a difference reported below could not be
    // put down to the edit.
    EXPECT_EQ(sim::describe_difference(digest_base, sim::digest_of(*order_battle())), "");
    for (const caso& c : casos) {
        SCOPED_TRACE(c.que.nombre);
        const auto b = order_battle();
        c.que.hacer(*b);
        EXPECT_NE(b->state_hash(), base->state_hash());
        EXPECT_NE(sim::first_difference(*base, *b).find(c.diferencia), std::string::npos)
            << sim::first_difference(*base, *b);
        const std::string informe = sim::describe_difference(digest_base, sim::digest_of(*b));
        EXPECT_NE(informe.find(std::string("first differing record: ") + c.registro),
                  std::string::npos)
            << informe;
        EXPECT_NE(informe.find(std::string("first differing field: ") + c.campo),
                  std::string::npos)
            << informe;
    }
}

// The dump reads a field's value back exactly, so two floats one bit apart differ in it.
TEST(StateFields, TheDumpHoldsEveryBitOfAFloat) {
    const auto b = order_battle();
    const std::vector<std::string> lineas = sim::state_dump(*b);
    ASSERT_FALSE(lineas.empty());
    // rfind with start position 0 can match only at the beginning, so this is a test for a prefix.
    EXPECT_EQ(lineas.front().rfind("soldier 0 variable.destinos2 ", 0), 0u) << lineas.front();
    const auto otro = order_battle();
    float& x = otro->soldiers[0].variable.posiciones.x;
    // Moves x to the next representable float, the smallest change there is; a dump that rounded
    // its values would print both alike.
    x = std::nextafter(x, 1e9f);
    EXPECT_NE(sim::state_dump(*otro), lineas);
}

}  // namespace
