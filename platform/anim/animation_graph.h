#pragma once

#include "platform/anim/animation_clip.h"

#include <memory>
#include <string>

namespace plat {

class animator;

namespace detail {
struct graph_state;
}

struct animation_output {
    int index = -1;
};
struct animation_mixer {
    int index = -1;
};
struct clip_playable {
    int index = -1;
};

// A clip-mixing graph updated by hand: nothing in it moves until evaluate(). Clip nodes
// play a clip from a local time; a mixer blends the clip nodes on its inputs by their
// weights (relative to their sum); an output drives an animator with its source mixer
// while that mixer has a weight above 0, and leaves the animator's own state showing
// otherwise. After destroy(), or once moved from, every call is ignored.
class animation_graph {
public:
    explicit animation_graph(std::string name = {});
    animation_graph(animation_graph&&) = default;
    animation_graph& operator=(animation_graph&&) = default;
    animation_graph(const animation_graph&) = delete;
    animation_graph& operator=(const animation_graph&) = delete;

    animation_output create_output(std::string name, animator& target);
    animation_mixer create_mixer(int input_count);
    clip_playable create_clip(std::shared_ptr<const animation_clip> clip);

    void set_source(animation_output output, animation_mixer mixer);
    // Puts the clip on the mixer's input, replacing what was there; its weight stays.
    void connect(clip_playable clip, animation_mixer mixer, int input);
    void set_input_weight(animation_mixer mixer, int input, float weight);
    float input_weight(animation_mixer mixer, int input) const;

    void set_time(clip_playable clip, float seconds);
    float time(clip_playable clip) const;
    // A paused clip node keeps its local time through evaluate().
    void pause(clip_playable clip);
    void play(clip_playable clip);

    // Moves the playing clip nodes on by `delta_seconds` and poses every output's animator.
    void evaluate(float delta_seconds);
    // Unbinds the outputs' animators and frees the graph.
    void destroy();
    bool valid() const { return state_ != nullptr; }

private:
    std::shared_ptr<detail::graph_state> state_;
};

}  // namespace plat
