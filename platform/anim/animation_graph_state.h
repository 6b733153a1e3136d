#pragma once

#include "platform/anim/animation_clip.h"
#include "platform/anim/bone_binding.h"
#include "platform/core/handle.h"

#include <memory>
#include <string>
#include <vector>

namespace plat {

class animator;

namespace detail {

// What an animation_graph holds, shared with the animators its outputs drive.
struct graph_state {
    struct clip_node {
        std::shared_ptr<const animation_clip> clip;
        float seconds = 0.0f;
        bool paused = false;
    };
    struct mixer {
        std::vector<int> inputs;  // clip node, or -1
        std::vector<float> weights;
    };
    struct output {
        std::string name;
        handle<animator> target;
        int source = -1;  // mixer, or -1
    };

    std::string name;
    std::vector<clip_node> clips;
    std::vector<mixer> mixers;
    std::vector<output> outputs;
};

// Adds the weighted clips of the output's source mixer to `bones`; false when none of
// its weights is above 0.
bool add_output_pose(const graph_state& graph, int output, bone_binding& bones,
                     const scene_object& root);

}  // namespace detail

}  // namespace plat
