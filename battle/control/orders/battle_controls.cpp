/*
 * Defines the constructor and destructor where order_sink is a complete type, which its unique_ptr
 * needs, and builds the controls on first use.
 */
#include "battle/control/orders/battle_controls.h"

#include "battle/control/orders/order_sink.h"
#include "battle/control/flow/battle_flow.h"

namespace control {

battle_controls::battle_controls() = default;
battle_controls::~battle_controls() = default;

}  // namespace control

control::battle_controls& control::battle_flow::controls() {
    if (!controls_) controls_ = std::make_unique<battle_controls>();
    return *controls_;
}
