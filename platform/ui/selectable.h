#pragma once

#include "platform/ui/pointer_target.h"

namespace plat {

// A widget that shows its state on the graphic of its own object: darker while
// pressed, greyed and half transparent while not interactable.
class selectable : public pointer_target {
public:
    bool pressed() const { return pressed_; }

    void pointer_down(const pointer_event& e) override;
    void pointer_up(const pointer_event& e) override;

protected:
    selectable() = default;
    selectable(const selectable& other) : pointer_target(other) {}
    void awake() override { refresh_tint(); }
    void interactable_changed() override { refresh_tint(); }

private:
    void refresh_tint();

    bool pressed_ = false;
};

}  // namespace plat
