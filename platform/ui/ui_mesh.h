#pragma once

#include "platform/core/math.h"
#include "platform/render/overlay.h"
#include "platform/render/texture.h"

#include <memory>
#include <optional>
#include <vector>

namespace plat {

// A corner-to-corner rectangle of a texture, in uv.
struct uv_rect {
    vec2 min{0.0f};
    vec2 max{1.0f};
};

// Collects a frame's UI triangles, already in screen pixels, as overlay batches: one
// batch for each run of quads with the same texture and clip rectangle.
class ui_mesh {
public:
    // The placement and clip of the object whose graphics come next: its own frame to
    // screen pixels.
    void set_placement(const mat4& to_screen, const std::optional<pixel_rect>& clip);

    // A rectangle of the object's own frame; a null texture draws as white.
    void add_quad(vec2 min, vec2 max, uv_rect uv, vec4 color,
                  const std::shared_ptr<texture>& texture);

    // The frame's batches; the mesh starts empty again.
    std::vector<overlay_batch> take();
    // Screen pixels per unit of the current object's frame, along its height.
    float pixels_per_unit() const { return glm::length(y_axis_); }

private:
    overlay_batch& batch_for(const std::shared_ptr<texture>& texture);

    vec2 origin_{0.0f};
    vec2 x_axis_{1.0f, 0.0f};
    vec2 y_axis_{0.0f, 1.0f};
    std::optional<pixel_rect> clip_;
    std::vector<overlay_batch> batches_;
    std::vector<std::size_t> last_sizes_;
};

}  // namespace plat
