/*
 * Starts desktop OpenGL through EGL with no window or surface. The steps in create depend on each
 * other, and a failed one undoes those before it and reports why. An object exists only once its
 * context is current; it then owns the display and context and releases them when destroyed.
 */
#include "platform/render/offscreen_context.h"

#include "platform/render/screen.h"

#include <epoxy/egl.h>

namespace plat {

namespace {

// eglGetError also resets the error, so this has to run right after the failing call and before
// any cleanup call to EGL.
std::string egl_error(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%x", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " (EGL error " + code + ")";
}

EGLDisplay surfaceless_display() {
    // Asking with EGL_NO_DISPLAY queries the client extensions, which can be read before a display
    // exists.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        return EGL_NO_DISPLAY;
    }
    return eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

}  // namespace

std::unique_ptr<offscreen_context> offscreen_context::create(int width, int height,
                                                             std::string& why_not) {
    EGLDisplay display = surfaceless_display();
    if (display == EGL_NO_DISPLAY) {
        why_not = "EGL has no surfaceless platform";
        return nullptr;
    }
    EGLint major = 0;
    EGLint minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        why_not = egl_error("EGL does not initialise");
        return nullptr;
    }
    // Must come before eglCreateContext, which makes a context for the bound API; EGL starts out
    // bound to OpenGL ES.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        why_not = egl_error("EGL has no desktop OpenGL");
        eglTerminate(display);
        return nullptr;
    }
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        why_not = egl_error("EGL gives no OpenGL 3.3 core context");
        eglTerminate(display);
        return nullptr;
    }
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        why_not = egl_error("EGL cannot make the context current");
        eglDestroyContext(display, context);
        eglTerminate(display);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<offscreen_context>(
        new offscreen_context(display, context, width, height));
}

offscreen_context::offscreen_context(void* display, void* context, int width, int height)
    : display_(display), context_(context), width_(width), height_(height) {
    screen::set_size(width, height);
}

offscreen_context::~offscreen_context() {
    // The context is released first because EGL puts off destroying one that is still current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglTerminate(display_);
}

void offscreen_context::resize(int width, int height) {
    // A zero or negative size is ignored and the last good one stays in force.
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    screen::set_size(width, height);
}

void offscreen_context::make_current() {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

}  // namespace plat
