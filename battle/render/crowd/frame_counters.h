#pragma once

// The frame step's clocks: the capped frame time, the baked-animation frame counters and
// the wrap of a baked cycle.
namespace crowd {

// A long stall moves the crowd as if a third of a second had passed.
inline constexpr float tope_dt = 1.0f / 3.0f;
float capped_frame_time(float dt);

// The baked-animation counters: `contframe` counts whole 30ths of a second of summed
// capped frame time, `contframe2` is a third of it (the far band's 10 frames a second),
// `frameant` is `contframe` of the previous frame and `frametope` is set on a frame where
// `contframe` changed.
struct contadores_frame {
    float frame_tiempo = 0.0f;
    int contframe = 0;
    int contframe2 = 0;
    int frameant = 0;
    bool frametope = false;
};
void advance_frame_counters(contadores_frame& c, float dt);

// Whether a cycle of `n` baked frames, running `desfase` frames ahead, began anew between
// `frameant` and `contframe`. Comparing whole cycles rather than positions in the cycle
// catches a wrap even when the counter jumps past a whole short cycle in one slow frame.
bool wrapped(int contframe, int frameant, int n, int desfase = 0);

// Frames over which a smooth turn is spread: half a second's worth, at least 5.
int turn_frames(float dt);

}  // namespace crowd
