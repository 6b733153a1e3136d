#pragma once

#include <span>
#include <vector>

#include "battle/sim/soldados.h"
#include "battle/sim/order_encoder.h"

// The orders of the formation and arrangement buttons for a list of selected divisions,
// in selection order; the camera stamps and sends them. A listed index that names no
// division of the battle is left out.
namespace control {

// A change to formation `codigo` for every division, its leader as the ordering soldier;
// with `division` clear the change is only recorded.
std::vector<sim::typed_order> formation_orders(const soldados& batalla,
                                               std::span<const int> seleccion, int codigo,
                                               bool division);

// The axis a row of divisions grows along.
enum class row_axis { x, z };

// Moves that line the divisions up in one row along `eje`, built outward from the middle
// of the selection, nearest division first, every division with one edge on the row's
// line; with `lado_positivo` they stand on the line's + side of the other axis. The row
// and then each division are kept inside the playable square of a field `tamanomapa`
// units wide.
std::vector<sim::typed_order> arrangement_row(const soldados& batalla,
                                              std::span<const int> seleccion, row_axis eje,
                                              bool lado_positivo, int tamanomapa);

}  // namespace control
