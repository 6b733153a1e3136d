#pragma once

#include "platform/core/math.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/overlay.h"
#include "platform/render/primitive_params.h"
#include "platform/render/render_params.h"
#include "platform/render/texture.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace plat {

// One camera's drawing: its matrices, what it clears, where it draws and the light.
struct camera_pass {
    int index = 0;  // order of the camera in the frame
    mat4 view{1.0f};
    mat4 projection{1.0f};
    vec3 position{0.0f};
    clear_mode clear = clear_mode::color;
    vec4 background{0.0f, 0.0f, 0.0f, 1.0f};
    texture* target = nullptr;  // nullptr: the screen
    vec3 light_direction{0.0f, -1.0f, 0.0f};
    vec3 light_color{0.0f};  // colour times intensity
    vec3 ambient{0.0f};
};

struct draw_item {
    const mesh& drawn;
    std::size_t sub_mesh;
    const render_params& params;
    std::span<const mat4> matrices;
};

// Ribbon triangles in world space, three vertices each.
struct ribbon_vertex {
    vec3 position;
    vec4 color;
};

struct line_strip_draw {
    std::vector<vec3> points;  // world
    float start_width = 1.0f;
    float end_width = 1.0f;
    vec4 start_color{1.0f};
    vec4 end_color{1.0f};
    std::shared_ptr<plat::material> material;
    int layer = 0;
    std::vector<ribbon_vertex> ribbon;
};

// Where frames go: the GL backend on a window or offscreen, or the recording backend.
// The graphics step calls, per frame: begin_frame, then per camera begin_pass, draws,
// primitive draws, line strips, end_pass, then the overlay, then end_frame. Passes into
// a texture may also come alone between frames.
class render_backend {
public:
    virtual ~render_backend() = default;

    virtual void begin_frame(int width, int height) = 0;
    virtual void begin_pass(const camera_pass& pass) = 0;
    // Opaque draws come before transparent ones.
    virtual void draw(const draw_item& item) = 0;
    virtual void draw_line_strip(const line_strip_draw& strip) = 0;
    // Drawn with the opaque draws of the pass; a backend without shaders draws nothing.
    virtual void draw_primitives(const primitive_draw& draw) { (void)draw; }
    // A pass into a texture leaves its picture in the texture's pixels.
    virtual void end_pass() = 0;
    virtual void draw_overlay(std::span<const overlay_batch> batches) = 0;
    virtual void end_frame() = 0;

    // Part of the screen the 3-D view is drawn into, 0.1 to 1 on each axis, then scaled up.
    virtual void set_resolution_scale(vec2 scale) { (void)scale; }
    virtual std::optional<double> last_gpu_ms() const { return std::nullopt; }
    // Asks for the coming frames' pictures; the last one arrives through last_capture.
    virtual void set_capture(bool on) { (void)on; }
    virtual std::shared_ptr<texture> last_capture() const { return nullptr; }
};

}  // namespace plat
