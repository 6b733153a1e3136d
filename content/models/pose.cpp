#include "content/models/pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

namespace {

constexpr float keys_per_second = 15.0f;
constexpr int least_keys = 9;

}  // namespace

plat::animation_clip sample_clip(std::string name, float length, bool loop, const plat::skeleton& skeleton,
                                 const pose_at& at) {
    plat::animation_clip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.loop = loop;
    const int keys = std::max(least_keys, static_cast<int>(std::ceil(length * keys_per_second))) + 1;
    clip.tracks.resize(skeleton.size());
    for (std::size_t b = 0; b < skeleton.size(); ++b) clip.tracks[b].bone = skeleton.bones()[b].name;
    for (int k = 0; k < keys; ++k) {
        const float phase = float(k) / float(keys - 1);
        const pose p = at(phase);
        for (std::size_t b = 0; b < skeleton.size(); ++b) {
            plat::bone_pose bp = skeleton.bones()[b].bind;
            bp.position += p.shift[b];
            bp.rotation = bp.rotation * plat::euler_degrees(p.turn[b]);
            clip.tracks[b].keys.push_back({phase * length, bp});
        }
    }
    return clip;
}

float curve(float phase, std::initializer_list<curve_key> keys) {
    const curve_key* prev = keys.begin();
    if (phase <= prev->phase) return prev->value;
    for (const curve_key* k = keys.begin() + 1; k != keys.end(); ++k) {
        if (phase <= k->phase) {
            const float t = (phase - prev->phase) / std::max(1e-6f, k->phase - prev->phase);
            const float eased = t * t * (3.0f - 2.0f * t);
            return prev->value + (k->value - prev->value) * eased;
        }
        prev = k;
    }
    return prev->value;
}

float wave(float phase, float offset) { return std::sin(2.0f * std::numbers::pi_v<float> * (phase + offset)); }
float wave_cos(float phase, float offset) { return std::cos(2.0f * std::numbers::pi_v<float> * (phase + offset)); }

}  // namespace content
