/*
 * Opens an SDL window with an OpenGL context and links it to the rest of the platform. open does
 * the steps that can fail and undoes the finished ones on failure; the constructor takes over the
 * results and the destructor releases them. Calling pump_events regularly then keeps the screen
 * size, the listeners and the screen saver up to date.
 */
#include "platform/render/window.h"

#include "platform/render/screen.h"

#include <string_view>

namespace plat {

namespace {

// SDL falls back to drivers that show nothing when there is no display.
bool shows_a_picture(const char* driver) {
    const std::string_view name = driver ? driver : "";
    return !name.empty() && name != "offscreen" && name != "dummy" && name != "evdev";
}

}  // namespace

std::unique_ptr<window> window::open(const window_options& options, std::string& why_not) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why_not = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    if (!shows_a_picture(SDL_GetCurrentVideoDriver())) {
        why_not = std::string("no display, only SDL's ") + SDL_GetCurrentVideoDriver() + " driver";
        // SDL counts the starts of a subsystem, so each failure exit after a successful start
        // gives its own back.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL reads these attributes while creating the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE |
                                         SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
        why_not = std::string("no window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(w);
    if (!context) {
        why_not = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The interval applies to the current context, which SDL_GL_CreateContext has just made this
    // one.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    return std::unique_ptr<window>(new window(w, context));
}

window::window(SDL_Window* w, SDL_GLContext context) : window_(w), context_(context) {
    // Reports pixels, not the requested size: on a display with a scale of 2, a 1280 x 720 window
    // may have 2560 x 1440 of them.
    screen::set_size(drawable_width(), drawable_height());
}

window::~window() {
    // Released in the reverse order of creation, as the context depends on the window and both
    // depend on the video subsystem.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void window::add_event_listener(event_listener listener) { listeners_.push_back(std::move(listener)); }

bool window::pump_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Quitting does not cut the loop short: listeners still get this event and those queued
        // behind it. The flag is not cleared again here.
        if (event.type == SDL_QUIT) quit_requested_ = true;
        if (event.type == SDL_WINDOWEVENT &&
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // Done before the listeners run, so one that handles the resize already reads the new
            // size.
            screen::set_size(drawable_width(), drawable_height());
        }
        for (const auto& listener : listeners_) listener(event);
    }
    follow_keep_awake();
    return !quit_requested_;
}

void window::follow_keep_awake() {
    // SDL is called only when the flag differs from the value last passed on, not on each pump.
    if (screen::keep_awake() == keeping_awake_) return;
    keeping_awake_ = screen::keep_awake();
    if (keeping_awake_) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void window::make_current() { SDL_GL_MakeCurrent(window_, context_); }

int window::drawable_width() const {
    int w = 0;
    SDL_GL_GetDrawableSize(window_, &w, nullptr);
    return w;
}

int window::drawable_height() const {
    int h = 0;
    SDL_GL_GetDrawableSize(window_, nullptr, &h);
    return h;
}

void window::present() { SDL_GL_SwapWindow(window_); }

}  // namespace plat
