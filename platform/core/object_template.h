#pragma once

#include "platform/core/scene_object.h"

#include <memory>
#include <string>

namespace plat {

// An object tree kept outside every scene, to be copied by engine::instantiate. Its
// components never run. Content providers build templates for their keys.
class object_template {
public:
    explicit object_template(std::string name);
    scene_object& root() const { return *root_; }

private:
    std::unique_ptr<scene_object> root_;
};

}  // namespace plat
