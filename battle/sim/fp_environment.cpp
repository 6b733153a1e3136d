#include "battle/sim/fp_environment.h"

#include <bit>
#include <cfenv>
#include <cstdint>
#include <cstdlib>

#include "platform/core/log.h"

namespace sim {

namespace {

// Volatile, so the compiler cannot work these out once at build time.
volatile float uno = 1.0f;
volatile float tres = 3.0f;
volatile float menor_normal = 0x1.0p-126f;
volatile float subnormal = 0x1.0p-127f;

// Only rounding to nearest gives both these last bits: upward and downward each get one of
// the two signs wrong, toward zero both.
bool rounds_to_nearest() {
    const float tercio = uno / tres;
    const float menos_tercio = -uno / tres;
    return std::bit_cast<std::uint32_t>(tercio) == 0x3eaaaaabu &&
           std::bit_cast<std::uint32_t>(menos_tercio) == 0xbeaaaaabu &&
           std::fegetround() == FE_TONEAREST;
}

bool keeps_subnormals() {
    const float mitad = menor_normal * 0.5f;  // zero when results are flushed
    const float leido = subnormal * 1.0f;     // zero when subnormal inputs read as zero
    return mitad != 0.0f && leido != 0.0f;
}

}  // namespace

bool default_fp_environment() { return rounds_to_nearest() && keeps_subnormals(); }

bool fp_environment_checked_each_tick() {
#ifdef ORMGARD_CHECK_FP_ENVIRONMENT
    return true;
#else
    return false;
#endif
}

void check_fp_environment() {
    if (!fp_environment_checked_each_tick() || default_fp_environment()) return;
    plat::log_error(
        "the floating-point environment is not the default one (rounding to nearest, "
        "subnormals kept): this peer would compute other results than its peers");
    std::abort();
}

}  // namespace sim
