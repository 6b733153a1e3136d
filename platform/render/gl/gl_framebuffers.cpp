/*
 * Owns an offscreen colour and depth target, and copies rendered pixels into a texture. A
 * framebuffer starts without GL objects; ensure() creates them and must succeed before name() is
 * useful. These calls, the destructor included, need the GL context to be current.
 */
#include "platform/render/gl/gl_framebuffers.h"

#include <algorithm>
#include <vector>

namespace plat::gl {

framebuffer::~framebuffer() { release(); }

// Zeroing the names and size makes a second call harmless and forces the next ensure() to build
// again.
void framebuffer::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

bool framebuffer::ensure(int width, int height) {
    // Nothing is bound on this path, whereas a rebuild changes the framebuffer and renderbuffer
    // bindings, so callers must bind name() themselves.
    if (fbo_ && width == width_ && height == height_) return true;
    release();
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    width_ = width;
    height_ = height;
    // Releasing also resets the size, so a later call with the same size tries again instead of
    // returning early.
    if (!complete) release();
    return complete;
}

void read_pixels(GLuint source, int width, int height, texture& into) {
    // The texture is replaced only when its size differs, and it keeps its name.
    if (into.width() != width || into.height() != height) into = texture(width, height, into.name());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottom_up(row * static_cast<std::size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    // With alignment 1 GL adds no padding between rows, which matches the `row` stride used below.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
    // GL gives the bottom row first; pictures keep the top row first.
    auto out = into.edit_pixels();
    for (int y = 0; y < height; ++y) {
        // With a height of 3, output row 0 comes from GL row 2 and output row 2 from GL row 0.
        const auto from = bottom_up.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row);
        std::copy(from, from + static_cast<std::ptrdiff_t>(row),
                  out.begin() + static_cast<std::ptrdiff_t>(y * row));
    }
}

}  // namespace plat::gl
