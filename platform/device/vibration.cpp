/*
 * Keeps one running total for the process, with no reset; compare counts before and after.
 */
#include "platform/device/vibration.h"

#include "platform/core/log.h"

namespace plat::device {

namespace {

std::size_t vibrations = 0;

}  // namespace

void vibrate() {
    ++vibrations;
    log_info("vibrate");
}

std::size_t vibration_count() { return vibrations; }

}  // namespace plat::device
