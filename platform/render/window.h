#pragma once

#include "platform/render/gl_surface.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

struct window_options {
    std::string title = "Ormgard Online";
    int width = 1280;
    int height = 720;
    bool vsync = true;
};

// The game's SDL2 window with its GL context: resizable and high-DPI aware. It pumps
// SDL's events and hands each to its listeners (input registers one).
class window : public gl_surface {
public:
    // nullptr, with the reason in `why_not`, when there is no display or no GL 3.3.
    static std::unique_ptr<window> open(const window_options& options, std::string& why_not);
    ~window() override;
    window(const window&) = delete;
    window& operator=(const window&) = delete;

    using event_listener = std::function<void(const SDL_Event&)>;
    void add_event_listener(event_listener listener);
    // Hands every waiting event to the listeners, follows size changes and the keep-awake
    // flag; false once the user asked to quit.
    bool pump_events();
    bool quit_requested() const { return quit_requested_; }

    void make_current() override;
    int drawable_width() const override;
    int drawable_height() const override;
    bool has_default_framebuffer() const override { return true; }
    void present() override;

private:
    window(SDL_Window* w, SDL_GLContext context);
    void follow_keep_awake();

    SDL_Window* window_;
    SDL_GLContext context_;
    std::vector<event_listener> listeners_;
    bool quit_requested_ = false;
    bool keeping_awake_ = false;
};

}  // namespace plat
