#pragma once

#include "battle/sim/soldados.h"
#include "platform/core/component.h"

// Runs the battle manager's frame step in the loop's update, after the frame's fixed
// steps and before its drawing. It sits on the manager's object and ends with it.
class frame_stepper final : public plat::component {
public:
    explicit frame_stepper(soldados& batalla) : batalla_(batalla) {}

protected:
    void update() override { batalla_.frame_step(); }

private:
    soldados& batalla_;
};
