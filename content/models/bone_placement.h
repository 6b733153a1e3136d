#pragma once

#include "platform/anim/skeleton.h"

#include <string>

namespace content {

// Adds a bone whose bind pose puts it at `model_position`, unturned, under `parent`.
int add_bone_at(plat::skeleton& skeleton, std::string name, int parent, plat::vec3 model_position);
plat::vec3 bind_position(const plat::skeleton& skeleton, int bone);

}  // namespace content
