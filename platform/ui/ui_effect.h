#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

#include <memory>

namespace plat {

// A short animation that plays once each time its object turns active, so the game
// replays it by hiding and showing the object: the object's scale eases from
// `from_scale` to `to_scale`, and when the object has a canvas_group its alpha from
// `from_alpha` to `to_alpha`, over `duration` seconds of real time.
class ui_effect : public copyable_component<ui_effect> {
public:
    float duration = 0.5f;
    vec3 from_scale{1.5f, 1.5f, 1.0f};
    vec3 to_scale{1.0f, 1.0f, 1.0f};
    float from_alpha = 1.0f;
    float to_alpha = 1.0f;

    bool playing() const { return elapsed_ < duration; }
    void restart();

protected:
    void awake() override { restart(); }
    void on_activate() override { restart(); }
    void update() override;

private:
    void show_at(float t);

    float elapsed_ = 0.0f;
};

}  // namespace plat
