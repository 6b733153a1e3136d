#pragma once

#include "platform/core/component.h"

#include <memory>

namespace plat {

// Fades a whole tree of UI objects together: its alpha multiplies the alpha of every
// graphic below it, nested groups multiplying in turn.
class canvas_group : public copyable_component<canvas_group> {
public:
    float alpha() const { return alpha_; }
    // Clamped into [0, 1]; not a number reads as 0.
    void set_alpha(float alpha);

private:
    float alpha_ = 1.0f;
};

}  // namespace plat
