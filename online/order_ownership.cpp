/*
 * Decides from the soldiers' slots whether an order makes sense and whether a given slot may give
 * it.
 */
#include "online/order_ownership.h"

#include <algorithm>

#include "battle/sim/division_run.h"

namespace online {

namespace {

constexpr std::int32_t attack_mark = -2;

}  // namespace

int slot_of_soldier(const soldados& batalla, int indice) {
    // The index can come straight from a peer's message, so it is checked before it is used on the
    // array.
    if (!sim::valid_soldier(batalla, indice)) return -1;
    const soldados::soldado& s = batalla.soldiers[static_cast<std::size_t>(indice)];
    if (s.variable.fijo == nullptr || sim::division_of(batalla, s) == nullptr) return -1;
    return s.variable.fijo->player;
}

bool order_inside_battle(const soldados& batalla, const move_command& m) {
    const int propio = slot_of_soldier(batalla, m.tocadoo);
    if (propio < 0) return false;
    // An ox of -2 marks an attack, and oz then carries the index of the soldier aimed at. With oz
    // 35, the order passes if soldier 35 belongs to another slot and fails if it shares the
    // orderer's.
    if (m.ox != attack_mark) return true;
    const int objetivo = slot_of_soldier(batalla, m.oz);
    return objetivo >= 0 && objetivo != propio;
}

// Does not ask who is host: the caller decides that by what it puts in maquinas. A slot of -1
// matches no soldier.
bool may_order(const soldados& batalla, const move_command& m, int slot, std::span<const int> maquinas) {
    const int propio = slot_of_soldier(batalla, m.tocadoo);
    if (propio < 0) return false;
    return propio == slot || std::find(maquinas.begin(), maquinas.end(), propio) != maquinas.end();
}

}  // namespace online
