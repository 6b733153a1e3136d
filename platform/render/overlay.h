#pragma once

#include "platform/core/math.h"
#include "platform/render/pixel_rect.h"
#include "platform/render/texture.h"

#include <memory>
#include <optional>
#include <vector>

namespace plat {

struct overlay_vertex {
    vec2 position;  // screen pixels from the bottom left
    vec2 uv;
    vec4 color{1.0f};  // RGBA, multiplies the texture
};

// 2-D triangles drawn over the 3-D view, alpha-blended, in submission order: how the UI
// draws. Three vertices a triangle; a null texture draws as white.
struct overlay_batch {
    std::shared_ptr<plat::texture> texture;
    std::vector<overlay_vertex> vertices;
    std::optional<pixel_rect> clip;
};

}  // namespace plat
