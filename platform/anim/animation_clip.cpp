/*
 * Turns a playback time into a time within the clip, then finds a bone's pose there by blending
 * the two keys around it.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace plat {

float animation_clip::clip_time(float playing_seconds) const {
    if (!(length > 0.0f)) return 0.0f;
    if (!loop) return std::clamp(playing_seconds, 0.0f, length);
    const float wrapped = std::fmod(playing_seconds, length);
    // fmod keeps the sign of its input: with length 2, a time of -0.5 stays -0.5 and becomes 1.5
    // here.
    return wrapped < 0.0f ? wrapped + length : wrapped;
}

bone_pose sample(const bone_track& track, float clip_seconds, const bone_pose& rest) {
    const auto& keys = track.keys;
    if (keys.empty()) return rest;
    const auto after = std::upper_bound(keys.begin(), keys.end(), clip_seconds,
                                        [](float t, const bone_key& k) { return t < k.time; });
    if (after == keys.begin()) return keys.front().pose;
    if (after == keys.end()) return keys.back().pose;
    const bone_key& before = *(after - 1);
    const float span = after->time - before.time;
    // Keys at 1.0 and 2.0 sampled at 1.25 give 0.25.
    const float weight = span > 0.0f ? (clip_seconds - before.time) / span : 1.0f;
    return blend(before.pose, after->pose, weight);
}

}  // namespace plat
