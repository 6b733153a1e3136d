#pragma once

#include "platform/render/gl_surface.h"
#include "platform/render/render_backend.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace plat {

// Draws frames with OpenGL 3.3 core on a window or offscreen. Instanced lists stream
// their matrices into a buffer and are drawn in chunks of its size; primitive draws read
// their graphics buffers through buffer textures and draw without vertex attributes.
class gl_backend : public render_backend {
public:
    // The surface must outlive the backend.
    explicit gl_backend(gl_surface& surface);
    ~gl_backend() override;
    gl_backend(const gl_backend&) = delete;
    gl_backend& operator=(const gl_backend&) = delete;

    void begin_frame(int width, int height) override;
    void begin_pass(const camera_pass& pass) override;
    void draw(const draw_item& item) override;
    void draw_primitives(const primitive_draw& draw) override;
    void draw_line_strip(const line_strip_draw& strip) override;
    void end_pass() override;
    void draw_overlay(std::span<const overlay_batch> batches) override;
    void end_frame() override;

    void set_resolution_scale(vec2 scale) override;
    std::optional<double> last_gpu_ms() const override;
    void set_capture(bool on) override;
    std::shared_ptr<texture> last_capture() const override;

    // Matrices one instanced draw call takes at most; longer lists are split.
    static constexpr std::size_t instance_chunk = 1024;
    // The GL renderer's name, for logs.
    std::string renderer_name() const;

private:
    struct impl;
    std::unique_ptr<impl> impl_;
};

}  // namespace plat
