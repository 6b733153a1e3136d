/*
 * Tests for NaN first, because std::clamp would not replace it.
 */
#include "platform/ui/canvas_group.h"

#include <algorithm>
#include <cmath>

namespace plat {

void canvas_group::set_alpha(float alpha) { alpha_ = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f); }

}  // namespace plat
