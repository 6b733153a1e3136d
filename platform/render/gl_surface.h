#pragma once

namespace plat {

// A GL 3.3 core context and what it shows on: a window, or nothing (offscreen, where the
// backend draws the screen into a framebuffer of its own).
class gl_surface {
public:
    virtual ~gl_surface() = default;

    virtual void make_current() = 0;
    virtual int drawable_width() const = 0;
    virtual int drawable_height() const = 0;
    virtual bool has_default_framebuffer() const = 0;
    virtual void present() = 0;
};

}  // namespace plat
