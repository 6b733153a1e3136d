#include "battle/render/crowd/life_bar.h"

#include <cmath>

namespace crowd {

// A share of exactly k tenths is the float nearest k / 10, and ten times it rounds back to
// k exactly for every k from 1 to 9, so rounding up needs no tolerance: any tolerance would
// only round shares just above a tenth down.
float life_bar_value(float vida_viva, float totalvida) {
    if (!(totalvida > 0.0f)) return 0.0f;
    const float v = vida_viva / totalvida;
    if (!(v > 0.0f) || !(v < 1.0f)) return v;
    return std::ceil(v * 10.0f) / 10.0f;
}

}  // namespace crowd
