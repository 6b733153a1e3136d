#include "battle/render/crowd/life_bar.h"

#include <cmath>

namespace crowd {

namespace {

constexpr float tolerancia_decimas = 1e-4f;

}  // namespace

float life_bar_value(float vida_viva, float totalvida) {
    if (!(totalvida > 0.0f)) return 0.0f;
    const float v = vida_viva / totalvida;
    if (!(v > 0.0f) || !(v < 1.0f)) return v;
    return std::ceil(v * 10.0f - tolerancia_decimas) / 10.0f;
}

}  // namespace crowd
