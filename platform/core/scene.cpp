/*
 * Owns a scene's root objects and hands them over when they move elsewhere. The list holds
 * pointers, so references to roots stay valid as it grows.
 */
#include "platform/core/scene.h"

#include <algorithm>
#include <utility>

namespace plat {

scene::scene(plat::engine& owner, std::string name, int build_index)
    : engine_(owner), name_(std::move(name)), build_index_(build_index) {}

scene::~scene() = default;

scene_object& scene::create_object(std::string name) {
    roots_.push_back(std::unique_ptr<scene_object>(new scene_object(std::move(name), &engine_, this)));
    return *roots_.back();
}

// Gives up ownership without destroying the object, keeping the order of the other roots; nullptr
// when the object is not a root here.
std::unique_ptr<scene_object> scene::take_root(scene_object& root) {
    const auto found = std::find_if(roots_.begin(), roots_.end(),
                                    [&](const auto& r) { return r.get() == &root; });
    if (found == roots_.end()) return nullptr;
    std::unique_ptr<scene_object> taken = std::move(*found);
    roots_.erase(found);
    return taken;
}

}  // namespace plat
