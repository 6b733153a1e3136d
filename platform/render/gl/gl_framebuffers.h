#pragma once

#include "platform/render/texture.h"

#include <epoxy/gl.h>

namespace plat::gl {

// An RGBA8 colour and 24-bit depth framebuffer of one size: the offscreen screen, the
// scaled 3-D view, and targets of passes into textures.
class framebuffer {
public:
    framebuffer() = default;
    ~framebuffer();
    framebuffer(const framebuffer&) = delete;
    framebuffer& operator=(const framebuffer&) = delete;

    // Makes or remakes it at that size; false when the driver refuses it.
    bool ensure(int width, int height);
    GLuint name() const { return fbo_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void release();

    GLuint fbo_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// Reads the bound read framebuffer into the picture, rows from the top; the picture
// takes the size given.
void read_pixels(GLuint source, int width, int height, texture& into);

}  // namespace plat::gl
