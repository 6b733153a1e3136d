#pragma once

namespace plat {

// A rectangle in pixels from the bottom left: of the screen for the overlay's clips, of
// a texture for sprites.
struct pixel_rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

}  // namespace plat
