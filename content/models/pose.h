#pragma once

#include "platform/anim/animation_clip.h"
#include "platform/anim/skeleton.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace content {

// A pose as offsets from the bind pose: per bone a turn in degrees about x, y and z
// (applied z, then x, then y) and a shift of its position.
struct pose {
    explicit pose(std::size_t bones) : turn(bones, plat::vec3(0.0f)), shift(bones, plat::vec3(0.0f)) {}
    void rotate(int bone, plat::vec3 degrees) { turn.at(static_cast<std::size_t>(bone)) += degrees; }
    void move(int bone, plat::vec3 offset) { shift.at(static_cast<std::size_t>(bone)) += offset; }

    std::vector<plat::vec3> turn;
    std::vector<plat::vec3> shift;
};

// The pose at a phase of the clip, 0 at its start and 1 at its end.
using pose_at = std::function<pose(float phase)>;

plat::animation_clip sample_clip(std::string name, float length, bool loop, const plat::skeleton& skeleton,
                                 const pose_at& at);

// A value eased between keyed values (phase, value), held before the first key and after
// the last.
struct curve_key {
    float phase;
    float value;
};
float curve(float phase, std::initializer_list<curve_key> keys);
// One cycle of a sine over the phase, shifted by `offset` cycles.
float wave(float phase, float offset = 0.0f);
float wave_cos(float phase, float offset = 0.0f);

}  // namespace content
