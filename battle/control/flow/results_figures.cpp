/*
 * Turns a battle's division list into the numbers, texts and positions of the results screen.
 * figures_of makes one pass, building a card for a division and adding it to its slot's totals in
 * the same step, so the totals equal the sums of the cards. The other functions format those
 * figures or place a card by its n.
 */
#include "battle/control/flow/results_figures.h"

#include "battle/sim/detmath.h"
#include "battle/sim/soldados.h"
#include "content/content_keys.h"

namespace control {

namespace {

constexpr int cards_per_row = 5;
constexpr float card_width = 200.0f;
constexpr float card_height = 126.0f;

// The first soldier answers for the whole division; an index outside the list or a null fijo gives
// 0.
int first_soldier_field(const soldados& b, const soldados::tipo_division& d, int soldados::soldadofijo::*campo) {
    if (d.primero < 0 || d.primero >= static_cast<int>(b.soldiers.size())) return 0;
    const soldados::soldadofijo* fijo = b.soldiers[d.primero].variable.fijo;
    return fijo != nullptr ? fijo->*campo : 0;
}

bool valid_slot(int slot) { return slot >= 0 && slot < 4; }

}  // namespace

results_figures figures_of(const soldados& b) {
    results_figures f;
    int slot_anterior = 0;
    int n = 0;
    for (int i = 0; i < static_cast<int>(b.divisioneslista.size()); ++i) {
        const soldados::tipo_division& d = b.divisioneslista[i];
        if (!valid_slot(d.player) || d.primero < 0) continue;
        // Numbering restarts when the slot changes, so a slot's divisions must be adjacent: slots
        // 0, 0, 1 give n 0, 1, 0.
        if (d.player != slot_anterior) n = 0;
        slot_anterior = d.player;
        division_card c;
        c.division = i;
        c.slot = d.player;
        c.n = n++;
        c.vivos = d.soldados;
        c.total = first_soldier_field(b, d, &soldados::soldadofijo::totaldivision);
        c.puntos = sim::to_int(d.totalmatado);
        const int tipo = d.soyrey ? 0 : first_soldier_field(b, d, &soldados::soldadofijo::tipo);
        c.picture = content::portrait_key(d.player, tipo, d.fraccion);
        f.soldiers[c.slot] += c.total;
        // With 30 at the start and 12 live, this adds 18.
        f.dead[c.slot] += c.total - c.vivos;
        f.points[c.slot] += c.puntos;
        f.cards.push_back(std::move(c));
    }
    return f;
}

std::string totals_text(int soldiers, int dead, int points) {
    return "Survivors: " + std::to_string(soldiers - dead) + " Dead: " + std::to_string(dead) +
           " Points: " + std::to_string(points);
}

std::string card_count_text(const division_card& c) { return std::to_string(c.vivos) + "/" + std::to_string(c.total); }

card_place place_of_card(int n) {
    // Card 7 is column 2, row 1: x 400, y -126.
    return {static_cast<float>(n % cards_per_row) * card_width, static_cast<float>(n / cards_per_row) * -card_height};
}

}  // namespace control
