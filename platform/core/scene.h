#pragma once

#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class engine;

// A loaded scene: the root objects one builder made, plus what was created in it later.
class scene {
public:
    scene(const scene&) = delete;
    scene& operator=(const scene&) = delete;
    ~scene();

    // A built-in scene's name, or a content scene's key.
    const std::string& name() const { return name_; }
    // The built-in index; -1 for content scenes and the engine's own scenes.
    int build_index() const { return build_index_; }

    scene_object& create_object(std::string name);
    std::size_t root_count() const { return roots_.size(); }
    scene_object& root(std::size_t index) const { return *roots_.at(index); }

    plat::engine& engine() const { return engine_; }
    std::weak_ptr<const void> life() const { return life_; }

private:
    friend class plat::engine;
    friend class scene_object;
    scene(plat::engine& owner, std::string name, int build_index);
    std::unique_ptr<scene_object> take_root(scene_object& root);

    plat::engine& engine_;
    std::string name_;
    int build_index_;
    std::vector<std::unique_ptr<scene_object>> roots_;
    std::shared_ptr<const char> life_ = std::make_shared<const char>('\0');
};

using scene_handle = handle<scene>;
// Makes the scene's objects and sets their fields; awake runs after it returns.
using scene_builder = std::function<void(scene&)>;

}  // namespace plat
