#pragma once

#include "platform/anim/bone_pose.h"

#include <string>
#include <vector>

namespace plat {

struct bone_key {
    float time = 0.0f;  // seconds from the clip's start
    bone_pose pose;
};

// The keys of one bone, named as its scene object is, in rising time.
struct bone_track {
    std::string bone;
    std::vector<bone_key> keys;
};

// Key-framed bone placements. A looping clip starts over after `length` seconds; one
// that does not loop holds its last pose.
struct animation_clip {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = true;
    std::vector<bone_track> tracks;

    // Where in the clip a state `playing_seconds` into its playback stands.
    float clip_time(float playing_seconds) const;
};

// The track's pose at a time inside the clip, between its two nearest keys; before the
// first key the first, after the last the last. A track without keys gives `rest`.
bone_pose sample(const bone_track& track, float clip_seconds, const bone_pose& rest);

}  // namespace plat
