#pragma once

// A division's floating life bar shows its living soldiers' life in tenths.
namespace crowd {

// The share of the division's life left, rounded up to a whole tenth between 0 and 1: a
// share of exactly 30 % shows 30 %, one just above it 40 %. 0 when the division had no
// life to begin with.
float life_bar_value(float vida_viva, float totalvida);

}  // namespace crowd
