/*
 * Translates SDL events into inject_* calls on the target input, where they queue until its next
 * sample. handle() picks by event type, drops the events SDL makes up between mouse and touch, and
 * has positions converted with the sizes from size_of(), since window points, touch fractions and
 * pixels are three different scales. Buttons and keys without a counterpart are dropped.
 */
#include "platform/input/sdl_input.h"

#include <optional>

namespace plat {

namespace {

std::optional<mouse_button> button_of(Uint8 sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT: return mouse_button::left;
        case SDL_BUTTON_RIGHT: return mouse_button::right;
        case SDL_BUTTON_MIDDLE: return mouse_button::middle;
        default: return std::nullopt;
    }
}

// Works on keycodes, which follow the keyboard layout, and folds several onto one key: the Android
// back button acts as Escape, keypad Enter as Enter.
std::optional<key> key_of(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return key::escape;
        case SDLK_BACKSPACE: return key::backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return key::enter;
        case SDLK_LEFT: return key::left;
        case SDLK_RIGHT: return key::right;
        case SDLK_LCTRL: return key::left_control;
        case SDLK_RCTRL: return key::right_control;
        default: return std::nullopt;
    }
}

}  // namespace

void sdl_input::set_window_size(int width_points, int height_points, int width_pixels, int height_pixels) {
    fallback_ = {width_points, height_points, width_pixels, height_pixels};
}

// Pixels outnumber points on a high-density display, so both sizes are asked for. An id of 0, an
// unknown window or one without a size in points gives the fallback.
sdl_input::window_size sdl_input::size_of(Uint32 window_id) const {
    SDL_Window* w = window_id ? SDL_GetWindowFromID(window_id) : nullptr;
    if (!w) return fallback_;
    window_size s;
    SDL_GetWindowSize(w, &s.width_points, &s.height_points);
    SDL_GetWindowSizeInPixels(w, &s.width_pixels, &s.height_pixels);
    if (s.width_points <= 0 || s.height_points <= 0) return fallback_;
    return s;
}

vec2 sdl_input::from_window_point(Uint32 window_id, int x, int y) const {
    const window_size s = size_of(window_id);
    // With 1280x720 points on 2560x1440 pixels, point (100, 719) scales by 2 to x = 200 and y =
    // 1440 - 720 * 2 = 0.
    const float sx = static_cast<float>(s.width_pixels) / static_cast<float>(s.width_points);
    const float sy = static_cast<float>(s.height_pixels) / static_cast<float>(s.height_points);
    // SDL counts rows from the top; the bottom row of pixels is y = 0 here.
    return {static_cast<float>(x) * sx, static_cast<float>(s.height_pixels) - static_cast<float>(y + 1) * sy};
}

// SDL gives touches as fractions of the window, measured from the top-left, so only the pixel size
// counts: (0.25, 0.25) at 1280x720 becomes (320, 540).
vec2 sdl_input::from_touch_point(Uint32 window_id, float x, float y) const {
    const window_size s = size_of(window_id);
    return {x * static_cast<float>(s.width_pixels), (1.0f - y) * static_cast<float>(s.height_pixels)};
}

void sdl_input::handle_finger(const SDL_TouchFingerEvent& e, finger_event::action what) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return;
    const vec2 at = from_touch_point(e.windowID, e.x, e.y);
    // The touch id goes along as the device, which keeps equal finger ids on two devices apart.
    switch (what) {
        case finger_event::action::down: target_.inject_finger_down(e.fingerId, at, e.touchId); break;
        case finger_event::action::move: target_.inject_finger_move(e.fingerId, at, e.touchId); break;
        case finger_event::action::up: target_.inject_finger_up(e.fingerId, at, e.touchId); break;
    }
}

void sdl_input::handle_key(const SDL_KeyboardEvent& e) {
    // A held key sends repeated key-downs; just the first one is a change of state.
    if (e.repeat) return;
    if (const auto k = key_of(e.keysym.sym)) target_.inject_key(*k, e.type == SDL_KEYDOWN);
}

void sdl_input::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            target_.inject_mouse_move(from_window_point(e.motion.windowID, e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            if (const auto b = button_of(e.button.button)) {
                // The queued button event carries no position, so the move has to go first; the
                // press then happens at that point.
                target_.inject_mouse_move(from_window_point(e.button.windowID, e.button.x, e.button.y));
                target_.inject_mouse_button(*b, e.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            // With flipped scrolling SDL reports the opposite sign; negating it keeps positive as
            // away from the user.
            target_.inject_mouse_wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY
                                                                                  : e.wheel.preciseY);
            break;
        case SDL_FINGERDOWN: handle_finger(e.tfinger, finger_event::action::down); break;
        case SDL_FINGERMOTION: handle_finger(e.tfinger, finger_event::action::move); break;
        case SDL_FINGERUP: handle_finger(e.tfinger, finger_event::action::up); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handle_key(e.key); break;
        case SDL_TEXTINPUT: target_.inject_text(e.text.text); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) target_.inject_focus_lost();
            break;
        default: break;
    }
}

}  // namespace plat
