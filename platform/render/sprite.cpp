/*
 * Keeps a sprite's rectangle inside its texture when it is built, then turns that pixel rectangle
 * into uv on request.
 */
#include "platform/render/sprite.h"

#include <algorithm>

namespace plat {

namespace {

pixel_rect whole(const std::shared_ptr<plat::texture>& t) {
    if (!t) return {};
    return {0.0f, 0.0f, static_cast<float>(t->width()), static_cast<float>(t->height())};
}

// The corner is clamped before the size, so the upper limits for the size cannot be negative. On a
// 100 pixel wide texture, x 80 and width 50 become x 80 and width 20.
pixel_rect clamped(pixel_rect r, const std::shared_ptr<plat::texture>& t) {
    const pixel_rect limit = whole(t);
    r.x = std::clamp(r.x, 0.0f, limit.width);
    r.y = std::clamp(r.y, 0.0f, limit.height);
    r.width = std::clamp(r.width, 0.0f, limit.width - r.x);
    r.height = std::clamp(r.height, 0.0f, limit.height - r.y);
    return r;
}

}  // namespace

// The rectangle is measured from texture_, which is declared before rect_ and so already set; the
// parameter has been moved from by then.
sprite::sprite(std::shared_ptr<plat::texture> texture, std::string name)
    : texture_(std::move(texture)), rect_(whole(texture_)), name_(std::move(name)) {}

sprite::sprite(std::shared_ptr<plat::texture> texture, pixel_rect rect, std::string name)
    : texture_(std::move(texture)), rect_(clamped(rect, texture_)), name_(std::move(name)) {}

vec2 sprite::uv_min() const {
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return vec2(0.0f);
    return {rect_.x / texture_->width(), rect_.y / texture_->height()};
}

vec2 sprite::uv_max() const {
    // Avoids dividing by zero; together with uv_min this yields the full 0 to 1 range.
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return vec2(1.0f);
    return {(rect_.x + rect_.width) / texture_->width(), (rect_.y + rect_.height) / texture_->height()};
}

}  // namespace plat
