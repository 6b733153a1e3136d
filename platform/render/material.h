#pragma once

#include "platform/core/math.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

// How a material is shaded: lit by the directional and ambient light, unlit (its colour
// as is), or transparent (unlit, blended by alpha, drawn after the opaque geometry).
enum class shading { lit, unlit, transparent };

inline constexpr std::string_view main_texture_slot = "_MainTex";

// Colour times main texture times vertex colour, shaded one way. Renderers and render
// parameters share materials; a renderer makes itself a copy when one object's look must
// change alone.
class material {
public:
    explicit material(std::string name = {}, plat::shading shading = plat::shading::lit);

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    plat::shading shading() const { return shading_; }
    void set_shading(plat::shading s) { shading_ = s; }

    // RGBA, 0 to 1.
    vec4 color{1.0f};

    // Only the main texture slot "_MainTex" is drawn; another slot name is refused with
    // a log line. A null texture draws as white.
    bool set_texture(std::string_view slot, std::shared_ptr<plat::texture> t);
    std::shared_ptr<plat::texture> texture(std::string_view slot) const;
    const std::shared_ptr<plat::texture>& main_texture() const { return main_texture_; }
    void set_main_texture(std::shared_ptr<plat::texture> t) { main_texture_ = std::move(t); }

    // The program of primitive draws (graphics::render_primitives); mesh draws keep the
    // built-in shading whatever it holds.
    std::shared_ptr<const plat::shader> shader;

    // A copy named after this one plus " (Instance)".
    std::shared_ptr<material> copy() const;

private:
    std::string name_;
    plat::shading shading_;
    std::shared_ptr<plat::texture> main_texture_;
};

}  // namespace plat
