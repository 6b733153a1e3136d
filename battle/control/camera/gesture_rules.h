#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/input/touch.h"

// The rules of the camera's gestures, apart from the touches and the scene that feed them.
namespace control {

// How a touch ended: held past a quick tap, a quick tap, or neither (a pan or a twist, or
// exactly the quick tap's limit).
enum class release_kind { held, quick_tap, neither };
release_kind classify_release(float segundos, bool isrotar, bool moverte);

// One frame of a one-finger pan.
struct pan_frame {
    plat::vec3 move2{0.0f};      // the pan target
    plat::vec2 delta{0.0f};      // the finger's movement, pixels
    float posyc = 1.0f;          // the camera's height: higher pans faster
    float multmovex = 0.0f;      // world units per pixel across the screen
    float factordy = 1.0f;       // the same along the screen's height
    plat::vec3 forward{0.0f};    // the camera's axes
    plat::vec3 right{0.0f};
    plat::vec3 camara{0.0f};     // where the camera stands
    int tamanomapa = 600;
};
// The new pan target, or none when the step would carry the camera past the field's edge
// [0, tamanomapa] away from the field on either axis (a step back toward it is allowed).
std::optional<plat::vec3> pan_target(const pan_frame& f);

// What one frame of two fingers reads: the pinch and the twist, and the height and yaw
// targets they give.
struct two_finger_reading {
    float pinchDistance = 0.0f;
    float pinchDistanceDelta = 0.0f;  // pixels, after the gate and the pinch ratio
    float turnAngle = 0.0f;
    float turnAngleDelta = 0.0f;      // degrees of yaw target, after the turn ratio
    bool zoomed = false;
};
// The first frame of a gesture asks 11 pixels of pinch per degree of twist to zoom, a
// frame after a zoom 2, any other frame 40; a pinch of half a pixel or less never zooms.
two_finger_reading read_two_fingers(const plat::touch& a, const plat::touch& b,
                                    bool primermovimiento, bool mismomovimiento);

}  // namespace control
