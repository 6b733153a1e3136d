/*
 * Drives the incremental upkeep of a division's instance lists and compares it with lists built
 * from scratch. Each frame is a walk over the soldiers in a fixed order: the counters are reset,
 * then `keep_listed` and `keep_shadow` get each soldier's old and new place, a change flag and its
 * matrix. The lists have to keep the walk's order, so a soldier that leaves shifts those behind
 * it. A long random test covers the combinations, and two small ones fix single rules.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/render/crowd/instance_lists.h"
#include "platform/core/random.h"

namespace {

using crowd::banda;
using crowd::contadores_listas;
using crowd::listas_division;
using crowd::lugar;
using crowd::matrix_list;

// One soldier of the walk as the test sees it: where it is listed and its matrix.
struct soldado_prueba {
    lugar donde;
    bool sombra = false;
    bool vivo = true;
    plat::mat4 matriz{1.0f};
};

// Writes the soldier's number and a version into the last column, so that a wrong entry in a list
// shows whose matrix it is and how old. Soldier 1 at version 1 has (1, 1, 0, 1) there.
plat::mat4 marked(int soldado, int version) {
    plat::mat4 m(1.0f);
    m[3] = plat::vec4(static_cast<float>(soldado), static_cast<float>(version), 0.0f, 1.0f);
    return m;
}

// The lists built from scratch in walk order: what the upkeep must always equal.
listas_division rebuilt(const std::vector<soldado_prueba>& soldados) {
    listas_division l;
    for (const soldado_prueba& s : soldados) {
        // Shadows do not depend on the band: a soldier in none of the band lists can still have
        // one.
        if (s.sombra) l.transformList.push_back(s.matriz);
        switch (s.donde.en) {
            case banda::media: l.transformListCerca[s.donde.indice].push_back(s.matriz); break;
            case banda::lejana: l.transformListCerca2[s.donde.indice].push_back(s.matriz); break;
            case banda::muy_lejana:
                (s.donde.combate ? l.transformListMuyLejoscombate : l.transformListMuyLejos)
                    .push_back(s.matriz);
                break;
            case banda::ninguna: break;
        }
    }
    return l;
}

void expect_same(const matrix_list& hecho, const matrix_list& esperado, const std::string& cual) {
    // The sizes come first because the loop indexes both lists. This assertion leaves just this
    // helper, so the random test asks `HasFailure` itself before it goes on.
    ASSERT_EQ(hecho.size(), esperado.size()) << cual;
    for (std::size_t i = 0; i < hecho.size(); ++i) EXPECT_EQ(hecho[i], esperado[i]) << cual << " #" << i;
}

void expect_lists_equal(const listas_division& hecho, const listas_division& esperado) {
    for (int k = 0; k < sim::cantestados; ++k) {
        expect_same(hecho.transformListCerca[k], esperado.transformListCerca[k],
                    "middle " + std::to_string(k));
        expect_same(hecho.transformListCerca2[k], esperado.transformListCerca2[k],
                    "far " + std::to_string(k));
    }
    expect_same(hecho.transformListMuyLejos, esperado.transformListMuyLejos, "very far");
    expect_same(hecho.transformListMuyLejoscombate, esperado.transformListMuyLejoscombate,
                "very far fighting");
    expect_same(hecho.transformList, esperado.transformList, "shadows");
}

// A random new place: mostly the same, sometimes another state of the band, another band,
// or out of every list (near or outside the view).
lugar next_place(plat::random& r, lugar antes) {
    // 0 takes the soldier out of the lists; 1 and 2 redraw both band and index; 3 to 5 redraw the
    // index alone; 6 flips the fighting flag. Higher values keep the place, except that an
    // unlisted soldier is given a band by values below 10.
    const int dado = r.range(0, 20);
    lugar ahora = antes;
    if (dado == 0) return lugar{};
    if (dado <= 2) ahora.en = static_cast<banda>(r.range(1, 4));
    // Indices from 10 up are transitions and are drawn less often than the plain states below 10.
    if (dado <= 5) ahora.indice = r.range(0, 3) == 0 ? r.range(10, 100) : r.range(0, 10);
    if (dado == 6) ahora.combate = !ahora.combate;
    if (antes.en == banda::ninguna && dado < 10) ahora.en = static_cast<banda>(r.range(1, 4));
    // Fields that do not matter in a band are cleared, so that one list has just one description:
    // fighting counts only when very far, and the index only in the other two bands.
    if (ahora.en != banda::muy_lejana) ahora.combate = false;
    if (ahora.en == banda::muy_lejana) ahora.indice = 0;
    return ahora;
}

TEST(InstanceLists, AfterLongRandomWalksTheListsHoldWhatARebuildGives) {
    for (int semilla = 1; semilla <= 20; ++semilla) {
        SCOPED_TRACE("seed " + std::to_string(semilla));
        plat::random r(semilla);
        std::vector<soldado_prueba> soldados(60);
        listas_division listas;
        contadores_listas contadores;
        for (int frame = 0; frame < 300; ++frame) {
            // The counters belong to one walk; they start again before the first soldier of each
            // frame.
            contadores.reset();
            for (std::size_t i = 0; i < soldados.size(); ++i) {
                soldado_prueba& s = soldados[i];
                const lugar antes = s.donde;
                const bool sombra_antes = s.sombra;
                // Death is final: from here on the soldier has no place and no shadow, but it
                // still takes part in the walk.
                if (s.vivo && r.range(0, 400) == 0) s.vivo = false;
                s.donde = s.vivo ? next_place(r, antes) : lugar{};
                // A listed soldier has a shadow in all cases; a living one outside the bands has
                // it now and then, like a near soldier or one out of view.
                s.sombra = s.vivo && (s.donde.en != banda::ninguna || r.range(0, 4) == 0);
                const bool cambio = r.range(0, 3) == 0;
                // The matrix changes exactly when the flag says so. A soldier can also enter a
                // list with the flag false, and its matrix must be written then too, or the
                // rebuild below would differ.
                if (cambio) s.matriz = marked(static_cast<int>(i), frame);
                crowd::keep_listed(listas, contadores, antes, s.donde, cambio, s.matriz);
                crowd::keep_shadow(listas, contadores, sombra_antes, s.sombra, cambio, s.matriz);
            }
            expect_lists_equal(listas, rebuilt(soldados));
            // Stops at the first bad frame; later frames would only repeat the same difference.
            if (HasFailure()) return;
        }
    }
}

TEST(InstanceLists, ASoldierLeavingForATransitionMovesTheOneBehindItUpItsList) {
    // Three soldiers walking; the first turns from "Walk" to the transition Walk -> Run.
    std::vector<soldado_prueba> soldados(3);
    listas_division listas;
    contadores_listas contadores;
    for (int i = 0; i < 3; ++i) {
        soldados[i].donde = {banda::media, 0, false};
        soldados[i].matriz = marked(i, 0);
        // Entering from no place writes the matrix although the change flag is false.
        crowd::keep_listed(listas, contadores, lugar{}, soldados[i].donde, false, soldados[i].matriz);
    }
    ASSERT_EQ(listas.transformListCerca[0].size(), 3u);

    contadores.reset();
    const lugar walk{banda::media, 0, false};
    const lugar transicion{banda::media, 10, false};
    crowd::keep_listed(listas, contadores, walk, transicion, false, soldados[0].matriz);
    soldados[0].donde = transicion;
    soldados[1].matriz = marked(1, 1);
    // Soldier 0 has left, so this new matrix belongs in slot 0 and not in slot 1, where soldier 1
    // stood. The list goes from 0, 1, 2 to 1, 2, and soldier 2 has to move up although nothing
    // about it changed.
    crowd::keep_listed(listas, contadores, walk, walk, true, soldados[1].matriz);
    crowd::keep_listed(listas, contadores, walk, walk, false, soldados[2].matriz);

    EXPECT_EQ(listas.transformListCerca[0], (matrix_list{marked(1, 1), marked(2, 0)}));
    EXPECT_EQ(listas.transformListCerca[10], (matrix_list{marked(0, 0)}));
}

TEST(InstanceLists, AnUnchangedMatrixIsNotRewritten) {
    listas_division listas;
    contadores_listas contadores;
    const lugar lejos{banda::lejana, 7, false};
    crowd::keep_listed(listas, contadores, lugar{}, lejos, false, marked(0, 0));
    contadores.reset();
    // A matrix that differs but is reported unchanged stays as listed: the upkeep trusts
    // the walk's change flag and writes nothing else.
    crowd::keep_listed(listas, contadores, lejos, lejos, false, marked(0, 1));
    EXPECT_EQ(listas.transformListCerca2[7], (matrix_list{marked(0, 0)}));
}

}  // namespace
