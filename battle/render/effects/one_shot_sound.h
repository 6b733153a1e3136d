#pragma once

// How loud the battle's one-shot sounds play (`battle_drawing::play_one_shot`).
namespace crowd {

// The volume of a sound made `distan` from the camera centre, heard up to `alcance`:
// louder the nearer, at most a fifth.
inline float heard_volume(float alcance, float distan) { return (alcance - distan) / alcance / 5.0f; }

}  // namespace crowd
