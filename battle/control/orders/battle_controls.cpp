#include "battle/control/orders/battle_controls.h"

#include "battle/control/orders/order_sink.h"
#include "battle/sim/soldados.h"

namespace control {

battle_controls::battle_controls() = default;
battle_controls::~battle_controls() = default;

}  // namespace control

namespace {

void delete_controls(control::battle_controls* c) { delete c; }

}  // namespace

control::battle_controls& soldados::controls() {
    if (!controls_) controls_ = {new control::battle_controls(), delete_controls};
    return *controls_;
}
