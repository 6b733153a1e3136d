#pragma once

#include "platform/render/gl_surface.h"

#include <memory>
#include <string>

namespace plat {

// A GL 3.3 core context through EGL without any surface (Mesa): tests, captures and
// machines without a display. The screen is a framebuffer of the backend, of this size.
class offscreen_context : public gl_surface {
public:
    // nullptr, with the reason in `why_not`, when EGL or GL 3.3 cannot start.
    static std::unique_ptr<offscreen_context> create(int width, int height, std::string& why_not);
    ~offscreen_context() override;
    offscreen_context(const offscreen_context&) = delete;
    offscreen_context& operator=(const offscreen_context&) = delete;

    void resize(int width, int height);

    void make_current() override;
    int drawable_width() const override { return width_; }
    int drawable_height() const override { return height_; }
    bool has_default_framebuffer() const override { return false; }
    void present() override {}

private:
    offscreen_context(void* display, void* context, int width, int height);

    void* display_;
    void* context_;
    int width_;
    int height_;
};

}  // namespace plat
