#pragma once

#include "platform/ui/listeners.h"
#include "platform/ui/selectable.h"

#include <memory>
#include <string>

namespace plat {

// A value between a minimum and a maximum, set by pressing or dragging along the
// slider from left to right. The child `fill_path` stretches from the left edge to the
// value and the child `handle_path` stands at it.
class slider : public selectable {
public:
    std::string fill_path = "Fill";
    std::string handle_path = "Handle";

    float value() const { return value_; }
    // Clamped into the range; a change calls the listeners. Not a number is refused.
    void set_value(float value);
    float min_value() const { return min_; }
    float max_value() const { return max_; }
    // Refuses a range that is empty or not finite, with a log line; keeps the value inside.
    bool set_range(float min, float max);
    // Where the value stands in the range, 0 to 1.
    float normalized_value() const;

    void add_listener(listeners<float>::handler h) { changed_.add(std::move(h)); }
    void remove_all_listeners() { changed_.remove_all(); }

    void pointer_down(const pointer_event& e) override;
    bool drags() const override { return true; }
    bool drags_at_once() const override { return true; }
    void drag(const pointer_event& e) override;

    std::unique_ptr<component> clone() const override { return std::make_unique<slider>(*this); }

protected:
    void awake() override;

private:
    void follow(const pointer_event& e);
    void place_parts();

    float value_ = 0.0f;
    float min_ = 0.0f;
    float max_ = 1.0f;
    listeners<float> changed_;
};

}  // namespace plat
