#pragma once

#include "platform/core/math.h"
#include "platform/render/pixel_rect.h"
#include "platform/render/texture.h"

#include <memory>
#include <string>

namespace plat {

// A picture for the UI: a texture and the part of it to show.
class sprite {
public:
    // The whole texture.
    explicit sprite(std::shared_ptr<plat::texture> texture, std::string name = {});
    // The rectangle, in the texture's pixels from its bottom left, is clamped into it.
    sprite(std::shared_ptr<plat::texture> texture, pixel_rect rect, std::string name = {});

    const std::string& name() const { return name_; }
    const std::shared_ptr<plat::texture>& texture() const { return texture_; }
    const pixel_rect& rect() const { return rect_; }
    // The rectangle in uv: bottom-left corner and top-right corner.
    vec2 uv_min() const;
    vec2 uv_max() const;

private:
    std::shared_ptr<plat::texture> texture_;
    pixel_rect rect_;
    std::string name_;
};

}  // namespace plat
