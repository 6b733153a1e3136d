#pragma once

#include <array>

#include "battle/sim/listasoldados.h"

// The catalogue's rows as the game ships them.
namespace listasoldados_rows {

std::array<listasoldados::fracciones, listasoldados::cantidad_fracciones> fracciones();
std::array<listasoldados::armas, listasoldados::cantidad_armas> armas();
// Needs the faction rows for the rows' faction display names.
std::array<listasoldados::tiposoldado, listasoldados::cantidad_soldados> tipos_soldado(
    const std::array<listasoldados::fracciones, listasoldados::cantidad_fracciones>& fr);

}  // namespace listasoldados_rows
