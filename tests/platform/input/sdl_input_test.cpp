/*
 * Hand-made SDL events go into sdl_input, and the tests look at what comes out of plat::input.
 * Getters are read only after in.sample(), which turns the events handled since the previous call
 * into one frame. No window is opened, so the fixture gives the adapter its sizes before a test
 * sends the first position.
 */
#include "platform/input/sdl_input.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using plat::vec2;

SDL_Event mouse_motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event finger(Uint32 type, SDL_TouchID device, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = 3;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}

// A window of 640 x 360 points drawn at twice as many pixels.
struct SdlInput : ::testing::Test {
    plat::input in;
    // Declared after in, because it is built on a reference to it.
    plat::sdl_input sdl{in};
    SdlInput() { sdl.set_window_size(640, 360, 1280, 720); }
};

// Rows count down from 0 to 359 and are flipped before they are doubled: y 359 gives (359 - 359) *
// 2 = 0, and y 0 gives 359 * 2 = 718, not 720.
TEST_F(SdlInput, WindowPointsBecomePixelsCountedFromTheBottom) {
    sdl.handle(mouse_motion(0, 359));
    in.sample();
    EXPECT_EQ(in.mouse_position(), vec2(0, 0));
    sdl.handle(mouse_motion(320, 0));
    in.sample();
    EXPECT_EQ(in.mouse_position(), vec2(640, 718));
}

TEST_F(SdlInput, RealFingersPassThroughAndMadeUpEventsAreDropped) {
    sdl.handle(finger(SDL_FINGERDOWN, 5, 0.25f, 0.25f));
    sdl.handle(mouse_motion(10, 10, SDL_TOUCH_MOUSEID));  // SDL's mouse copy of the finger
    sdl.handle(finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0.5f, 0.5f));  // its finger copy of the mouse
    in.sample();
    ASSERT_EQ(in.touch_count(), 1);
    // SDL gives finger positions as fractions of the window from its top left: 0.25 * 1280 = 320
    // and (1 - 0.25) * 720 = 540.
    EXPECT_EQ(in.get_touch(0).position, vec2(320, 540));
    EXPECT_EQ(in.mouse_position(), vec2(0, 0));
    EXPECT_EQ(in.pointer_position(), vec2(320, 540));
    sdl.handle(finger(SDL_FINGERUP, 5, 0.25f, 0.25f));
    in.sample();
    EXPECT_EQ(in.get_touch(0).phase, plat::touch_phase::ended);
}

TEST_F(SdlInput, EscapeAndThePhonesBackKeyAreTheBackButtonAndRepeatsAreNotPresses) {
    sdl.handle(key(SDL_KEYDOWN, SDLK_AC_BACK));
    in.sample();
    EXPECT_TRUE(in.back_pressed());
    sdl.handle(key(SDL_KEYUP, SDLK_AC_BACK));
    in.sample();
    sdl.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    in.sample();
    EXPECT_TRUE(in.back_pressed());
    // No key-up came before this, so the key is still held, but a repeat must not count as a
    // second press.
    sdl.handle(key(SDL_KEYDOWN, SDLK_ESCAPE, 1));
    in.sample();
    EXPECT_FALSE(in.back_pressed());
    EXPECT_TRUE(in.key_held(plat::key::escape));
}

TEST_F(SdlInput, ButtonsWheelAndTextArrive) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 100;
    press.button.y = 159;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "ok");
    sdl.handle(press);
    sdl.handle(wheel);
    sdl.handle(text);
    in.sample();
    EXPECT_TRUE(in.mouse_pressed(plat::mouse_button::left));
    // The left button also shows up as a touch, at 100 * 2 = 200 and (359 - 159) * 2 = 400.
    ASSERT_EQ(in.touch_count(), 1);
    EXPECT_EQ(in.get_touch(0).position, vec2(200, 400));
    EXPECT_FLOAT_EQ(in.mouse_wheel(), -2.0f);
    EXPECT_EQ(in.text_input(), "ok");
}

}  // namespace
