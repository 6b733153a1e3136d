/*
 * Draws one quad per image, cutting the rectangle and the sprite's texture coordinates by the same
 * fill fraction when the type is filled.
 */
#include "platform/ui/image.h"

#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_painter.h"

#include <algorithm>
#include <cmath>

namespace plat {

void image::set_fill_amount(float amount) {
    fill_amount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void image::build(ui_painter& out, const ui_rect& rect, vec4 color) {
    ui_rect r = rect;
    uv_rect uv;
    if (sprite_) uv = {sprite_->uv_min(), sprite_->uv_max()};
    // The shared fraction crops the picture instead of squeezing it: at 0.25 a 200-unit-wide
    // rectangle becomes 50 wide with a quarter of the uv width.
    if (type_ == image_type::filled) {
        r.max.x = r.min.x + (r.max.x - r.min.x) * fill_amount_;
        uv.max.x = uv.min.x + (uv.max.x - uv.min.x) * fill_amount_;
    }
    out.mesh.add_quad(r.min, r.max, uv, color, sprite_ ? sprite_->texture() : nullptr);
}

}  // namespace plat
