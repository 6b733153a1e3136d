#pragma once

#include <span>

#include "battle/sim/soldados.h"
#include "online/move_command.h"

// Who may give which order online. Every rule reads only what deployment fixed (which
// soldier belongs to which slot), so every peer answers alike at any tick.
namespace online {

// The player slot of soldier `indice`, or -1 when it is no soldier of a division.
int slot_of_soldier(const soldados& batalla, int indice);

// The order's soldiers exist: the ordering soldier, and an attack's aim, a soldier of
// another slot. A message failing it is dropped by every peer.
bool order_inside_battle(const soldados& batalla, const move_command& m);

// A peer orders only its own slot's divisions; the host also the computer players it
// drives (`maquinas`).
bool may_order(const soldados& batalla, const move_command& m, int slot, std::span<const int> maquinas);

}  // namespace online
