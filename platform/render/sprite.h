#pragma once

#include "platform/core/math.h"
#include "platform/render/texture.h"

#include <memory>
#include <string>

namespace plat {

// A rectangle of a texture in pixels, with x and y from the texture's bottom left: what
// UI images show.
struct sprite_rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// A picture for the UI: a texture and the part of it to show.
class sprite {
public:
    // The whole texture.
    explicit sprite(std::shared_ptr<plat::texture> texture, std::string name = {});
    // The rectangle is clamped into the texture.
    sprite(std::shared_ptr<plat::texture> texture, sprite_rect rect, std::string name = {});

    const std::string& name() const { return name_; }
    const std::shared_ptr<plat::texture>& texture() const { return texture_; }
    const sprite_rect& rect() const { return rect_; }
    // The rectangle in uv: bottom-left corner and top-right corner.
    vec2 uv_min() const;
    vec2 uv_max() const;

private:
    std::shared_ptr<plat::texture> texture_;
    sprite_rect rect_;
    std::string name_;
};

}  // namespace plat
