#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

#include <memory>

namespace plat {

enum class image_type {
    simple,  // the whole rectangle
    filled,  // a part from the left edge, by the fill amount: progress and life bars
};

// A picture, or a plain colour without one, stretched over the object's rectangle.
class image : public graphic {
public:
    const std::shared_ptr<plat::sprite>& sprite() const { return sprite_; }
    void set_sprite(std::shared_ptr<plat::sprite> s) { sprite_ = std::move(s); }

    image_type type() const { return type_; }
    void set_type(image_type t) { type_ = t; }
    float fill_amount() const { return fill_amount_; }
    // Clamped into [0, 1]; not a number reads as empty.
    void set_fill_amount(float amount);

    void build(ui_painter& out, const ui_rect& rect, vec4 color) override;
    std::unique_ptr<component> clone() const override { return std::make_unique<image>(*this); }

private:
    std::shared_ptr<plat::sprite> sprite_;
    image_type type_ = image_type::simple;
    float fill_amount_ = 1.0f;
};

}  // namespace plat
