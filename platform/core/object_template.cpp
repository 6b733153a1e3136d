/*
 * Makes the root with neither engine nor scene, so attaching components to the tree awakens none.
 */
#include "platform/core/object_template.h"

#include <utility>

namespace plat {

object_template::object_template(std::string name)
    : root_(new scene_object(std::move(name), nullptr, nullptr)) {}

}  // namespace plat
