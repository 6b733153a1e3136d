#pragma once

// The move and attack sounds draw one of four clips and never play the same clip twice
// running.
namespace control {

inline constexpr int sound_clip_count = 4;

// The clip after drawing `sorteo` (0 to 3) when `anterior` played last: the draw, or the
// next clip when it repeats the last (the one before for the last clip).
int clip_after(int sorteo, int anterior);

}  // namespace control
