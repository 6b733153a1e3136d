#pragma once

#include <cstddef>

namespace plat::device {

// One standard vibration of the phone. A desktop has no motor: it writes a log line and
// counts the vibration, which tests read back.
void vibrate();
std::size_t vibration_count();

}  // namespace plat::device
