#pragma once

#include "platform/input/input_events.h"

#include <vector>

namespace plat {

// Makes every touch gesture possible with a mouse. The left button is one finger. The
// right button, or the left with Ctrl, puts two fingers around the press point that twist
// as the mouse moves sideways. The wheel spreads or closes two fingers around the pointer
// (a pinch), which lift a short while after the wheel stops. One gesture at a time. The
// pinch's and the twist's fingers are marked as gestures: they are the camera's alone.
class mouse_touch_mapping {
public:
    static constexpr float pinch_start_distance = 400.0f;  // px between the two fingers
    static constexpr float pinch_distance_per_step = 20.0f;
    static constexpr float pinch_minimum_distance = 20.0f;  // the fingers never cross
    // Frames from the last wheel step to the lift: long enough for a camera easing a
    // quarter of the way a frame to arrive.
    static constexpr int pinch_hold_frames = 20;
    static constexpr float twist_radius = 100.0f;            // px from the press point
    static constexpr float twist_degrees_per_pixel = 0.25f;  // of sideways drag

    // Runs once a frame before the frame's mouse events: the wheel steps of the previous
    // frame move the pinch's fingers, a pinch left alone lifts, and starts that had to
    // wait for a lift begin.
    void begin_frame(std::vector<finger_event>& out);
    void pointer_moved(vec2 position, std::vector<finger_event>& out);
    void button_changed(mouse_button button, bool down, bool control_held, vec2 position,
                        std::vector<finger_event>& out);
    void wheel_turned(float steps, vec2 position, std::vector<finger_event>& out);
    // Forgets the gesture without lifting its fingers (the tracker cancels them).
    void reset();

private:
    enum class gesture { none, finger, twist, pinch };
    struct waiting_start {
        bool is_wheel;
        mouse_button button;
        bool control_held;
        float steps;
        vec2 position;
    };

    void start(const waiting_start& s, std::vector<finger_event>& out);
    void start_finger(vec2 position, std::vector<finger_event>& out);
    void start_two_fingers(gesture g, vec2 centre, float distance, float angle_degrees,
                           std::vector<finger_event>& out);
    void place_two_fingers(finger_event::action what, std::vector<finger_event>& out) const;
    void lift(std::vector<finger_event>& out);
    void run_pinch_frame(std::vector<finger_event>& out);

    gesture gesture_ = gesture::none;
    mouse_button driving_button_ = mouse_button::left;
    vec2 centre_{0.0f};
    vec2 pointer_{0.0f};
    float distance_ = 0.0f;
    float angle_degrees_ = 0.0f;
    float waiting_steps_ = 0.0f;
    int frames_since_wheel_ = 0;
    bool lifted_this_frame_ = false;
    std::vector<waiting_start> waiting_;
};

}  // namespace plat
