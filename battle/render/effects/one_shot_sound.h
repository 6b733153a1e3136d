#pragma once

#include "battle/sim/soldados.h"

#include <string_view>

namespace crowd {

// Plays the battle's sound `nombre` once on the scene's one-shot source, if it has one.
void play_one_shot(soldados& b, std::string_view nombre, float volumen);

// The volume of a sound made `distan` from the camera centre, heard up to `alcance`:
// louder the nearer, at most a fifth.
inline float heard_volume(float alcance, float distan) { return (alcance - distan) / alcance / 5.0f; }

}  // namespace crowd
