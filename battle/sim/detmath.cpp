/*
 * Forms the product in its own float, then adds.
 */
#include "battle/sim/detmath.h"

namespace sim {

float multiply_add_unfused(float a, float b, float c) {
    const float product = a * b;
    return product + c;
}

}  // namespace sim
