#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace plat {

struct ui_painter;
struct ui_rect;

// Something a UI object draws in its rectangle: a colour (RGBA, alpha included) and
// whether touches see it. Fades change the alpha alone; widgets tint it while pressed.
class graphic : public component {
public:
    vec4 color() const { return color_; }
    void set_color(vec4 color) { color_ = color; }
    float alpha() const { return color_.a; }
    void set_alpha(float alpha) { color_.a = alpha; }

    // A touch target covers what lies below it, within its rectangle.
    bool raycast_target() const { return raycast_target_; }
    void set_raycast_target(bool on) { raycast_target_ = on; }

    // The widget's state colour over the own colour, for drawing only.
    vec4 tint() const { return tint_; }
    void set_tint(vec4 tint) { tint_ = tint; }

    // Adds this frame's triangles for the object's rectangle, in the object's own frame,
    // with the colour given.
    virtual void build(ui_painter& out, const ui_rect& rect, vec4 color) = 0;

protected:
    graphic() = default;
    graphic(const graphic& other) = default;

private:
    vec4 color_{1.0f};
    vec4 tint_{1.0f};
    bool raycast_target_ = true;
};

}  // namespace plat
