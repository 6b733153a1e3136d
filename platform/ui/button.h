#pragma once

#include "platform/ui/listeners.h"
#include "platform/ui/selectable.h"

#include <memory>

namespace plat {

class scene_object;

// Calls its click handlers, with the button's object, when a touch that began on it
// ends on it; its press handlers as soon as a touch begins on it (a panel's background
// button swallowing the touch needs nothing more).
class button : public selectable {
public:
    void add_click_listener(listeners<scene_object&>::handler h) { clicked_.add(std::move(h)); }
    void add_press_listener(listeners<scene_object&>::handler h) { pressed_.add(std::move(h)); }
    void remove_all_listeners();

    void pointer_down(const pointer_event& e) override;
    void click(const pointer_event& e) override;

    std::unique_ptr<component> clone() const override { return std::make_unique<button>(*this); }

private:
    listeners<scene_object&> clicked_;
    listeners<scene_object&> pressed_;
};

}  // namespace plat
