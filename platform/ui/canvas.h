#pragma once

#include "platform/ui/rect_transform.h"

#include <memory>
#include <vector>

namespace plat {

class engine;

// How a canvas turns screen pixels into its units.
enum class canvas_scaling {
    constant,         // the scale factor as set
    by_screen_height, // screen height / reference height
    by_screen_width,  // screen width / reference width
};

// The root of a tree of UI objects drawn over the 3-D view: its rectangle is the screen,
// in units of the scale factor, centred on the screen. Canvases draw by sort order, then
// in hierarchy order; a canvas below another canvas is only part of the outer one.
class canvas : public rect_transform {
public:
    canvas() = default;
    canvas(const canvas& other) = default;
    ~canvas() override;
    // Refuses a factor or reference that is not positive and finite, with a log line.
    bool set_scale_factor(float factor);
    bool set_reference_height(float height);
    bool set_reference_width(float width);

    // Screen pixels per canvas unit for the current screen.
    float scale_factor() const;
    int sort_order() const { return sort_order_; }
    void set_sort_order(int order) { sort_order_ = order; }

    // Fits an outermost canvas to the current screen: its rectangle, and its transform
    // from canvas units to screen pixels.
    void fit_to_screen();

    std::unique_ptr<component> clone() const override { return std::make_unique<canvas>(*this); }

protected:
    void place() override;
    void on_destroy() override;
    void awake() override;

private:
    bool set_reference(canvas_scaling scaling, float size);

    canvas_scaling scaling_ = canvas_scaling::constant;
    float factor_ = 1.0f;
    float reference_size_ = 0.0f;
    int sort_order_ = 0;
};

// The live outermost canvases of the engine's loaded scenes, active ones only, in
// drawing order: by sort order, then by scene load order and hierarchy order.
std::vector<canvas*> canvases_of(const engine& e);

}  // namespace plat
