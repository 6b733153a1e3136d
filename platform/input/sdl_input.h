#pragma once

#include "platform/input/input.h"

#include <SDL.h>

namespace plat {

// Hands SDL2's events to an input: mouse, wheel, real fingers, the keys the game reads,
// typed text and the loss of focus, turned into pixels with the origin at the bottom-left.
// The mouse events SDL makes up from touches are dropped (the real touches come through),
// and so are the touches it makes up from the mouse (the mouse has its own gestures).
class sdl_input {
public:
    explicit sdl_input(input& target) : target_(target) {}

    void handle(const SDL_Event& e);
    // The window size assumed for events of no known window (pushed or scripted events).
    void set_window_size(int width_points, int height_points, int width_pixels, int height_pixels);

private:
    struct window_size {
        int width_points = 1280;
        int height_points = 720;
        int width_pixels = 1280;
        int height_pixels = 720;
    };

    window_size size_of(Uint32 window_id) const;
    vec2 from_window_point(Uint32 window_id, int x, int y) const;
    vec2 from_touch_point(Uint32 window_id, float x, float y) const;
    void handle_finger(const SDL_TouchFingerEvent& e, finger_event::action what);
    void handle_key(const SDL_KeyboardEvent& e);

    input& target_;
    window_size fallback_;
};

}  // namespace plat
