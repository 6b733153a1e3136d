#include "platform/render/gl_backend.h"

namespace plat {

struct gl_backend::impl {
    gl_surface& surface;
};

gl_backend::gl_backend(gl_surface& surface) : impl_(std::make_unique<impl>(impl{surface})) {}
gl_backend::~gl_backend() = default;

void gl_backend::begin_frame(int, int) {}
void gl_backend::begin_pass(const camera_pass&) {}
void gl_backend::draw(const draw_item&) {}
void gl_backend::draw_line_strip(const line_strip_draw&) {}
void gl_backend::end_pass() {}
void gl_backend::draw_overlay(std::span<const overlay_batch>) {}
void gl_backend::end_frame() {}
void gl_backend::set_resolution_scale(vec2) {}
std::optional<double> gl_backend::last_gpu_ms() const { return std::nullopt; }
void gl_backend::set_capture(bool) {}
std::shared_ptr<texture> gl_backend::last_capture() const { return nullptr; }
std::string gl_backend::renderer_name() const { return "OpenGL"; }

}  // namespace plat
