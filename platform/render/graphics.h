#pragma once

#include "platform/core/math.h"
#include "platform/render/draw_list.h"
#include "platform/render/frame_timing.h"
#include "platform/render/light.h"
#include "platform/render/overlay.h"
#include "platform/render/primitive_params.h"
#include "platform/render/render_backend.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace plat {

class camera;
class engine;
class mesh;
class texture;

// An engine's drawing: the frame's submitted draws and overlay, and the engine's render
// step, which runs after every draw step of the frame has submitted: every enabled camera
// of the loaded scenes from the lowest depth up, each drawing the renderers and
// submissions of its layers, then the overlay. The game's crowd drawing submits instanced
// lists here; the UI its overlay.
class graphics {
public:
    graphics(engine& e, std::unique_ptr<render_backend> backend);
    ~graphics();
    graphics(const graphics&) = delete;
    graphics& operator=(const graphics&) = delete;

    // The graphics attached to an engine; nullptr when it has none.
    static graphics* of(const engine& e);

    // Drawn by every camera of this frame that draws the layer, then forgotten.
    void draw_mesh(const mesh& m, std::size_t sub_mesh, const render_params& params,
                   const mat4& matrix);
    // One call per list, of any length; empty lists draw nothing.
    void draw_mesh_instanced(const mesh& m, std::size_t sub_mesh, const render_params& params,
                             std::span<const mat4> matrices);
    // A triangle list of `vertex_count` vertices, `instance_count` times, made by the
    // material's shader from the property block alone (no mesh, no vertex attributes),
    // drawn by every camera of this frame that draws the layer and sees the world
    // bounds, then forgotten. Nothing is drawn for a count of 0; a material without a
    // shader is refused with a log line.
    void render_primitives(const primitive_params& params, std::size_t vertex_count,
                           std::size_t instance_count);
    void submit_overlay(overlay_batch batch);
    const draw_list& submitted() const { return submitted_; }
    const std::vector<primitive_draw>& submitted_primitives() const { return primitives_; }

    // Draws the camera now into the texture, at the texture's size, with what was
    // submitted so far this frame, and leaves the picture in the texture's pixels.
    void render_camera_into(const camera& c, texture& target);

    ambient_light ambient;
    // 0.1 to 1 on each axis; the overlay stays at full size.
    void set_resolution_scale(vec2 scale);
    vec2 resolution_scale() const { return resolution_scale_; }
    frame_timing last_frame_timing() const { return timing_; }

    render_backend& backend() { return *backend_; }
    // The render step; the engine calls it at its drawing point.
    void draw_frame();
    // While off, frames are not drawn and their submissions are dropped: a run whose
    // picture is over goes on undrawn, whatever scenes and cameras it loads.
    void set_drawing(bool on) { drawing_ = on; }
    bool drawing() const { return drawing_; }

private:
    engine& engine_;
    std::unique_ptr<render_backend> backend_;
    draw_list submitted_;
    std::vector<primitive_draw> primitives_;
    std::vector<overlay_batch> overlay_;
    vec2 resolution_scale_{1.0f, 1.0f};
    frame_timing timing_;
    bool drawing_ = true;
    std::shared_ptr<bool> alive_;
};

}  // namespace plat
