/*
 * Keeps the battle, drawing and session by reference, so they must outlive the flow.
 */
#include "battle/control/flow/battle_flow.h"

#include "battle/control/orders/battle_controls.h"

namespace control {

battle_flow::battle_flow(soldados& batalla, battle_drawing& dibujo, battle_session& sesion)
    : b(batalla), d(dibujo), session(sesion) {}

// Defined here because destroying the unique_ptr member needs battle_controls complete.
battle_flow::~battle_flow() = default;

plat::routine_handle battle_flow::start_routine(plat::routine r) const {
    return dueno != nullptr ? dueno->start_routine(std::move(r)) : plat::routine_handle{};
}

}  // namespace control
