/*
 * Creates the battle's controls on the first call and hands back the same object after that.
 */
#include "battle/control/battle_controls.h"

#include "battle/soldados.h"

namespace {

void delete_controls(control::battle_controls* c) { delete c; }

}  // namespace

control::battle_controls& soldados::controls() {
    if (!controls_) controls_ = {new control::battle_controls(), delete_controls};
    return *controls_;
}
