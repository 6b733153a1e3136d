/*
 * Guards the single texture slot by name and makes renamed copies of a material.
 */
#include "platform/render/material.h"

#include "platform/core/log.h"

#include <string>

namespace plat {

material::material(std::string name, plat::shading shading)
    : name_(std::move(name)), shading_(shading) {}

bool material::set_texture(std::string_view slot, std::shared_ptr<plat::texture> t) {
    if (slot != main_texture_slot) {
        log_warning("material " + name_ + " has no texture slot " + std::string(slot));
        return false;
    }
    main_texture_ = std::move(t);
    return true;
}

std::shared_ptr<plat::texture> material::texture(std::string_view slot) const {
    // An unknown slot reads as null without a log line.
    return slot == main_texture_slot ? main_texture_ : nullptr;
}

std::shared_ptr<material> material::copy() const {
    // The copy shares the texture and shader objects; changing its colour, or which texture it
    // holds, leaves this material alone.
    auto made = std::make_shared<material>(*this);
    made->name_ = name_ + " (Instance)";
    return made;
}

}  // namespace plat
