#pragma once

#include "content/models/mesh_data.h"
#include "platform/render/mesh.h"

#include <memory>
#include <string>

namespace content {

// The renderer's mesh of a generated one, every vertex moved by `placement`.
std::shared_ptr<plat::mesh> to_render_mesh(const mesh_data& data, std::string name,
                                           const plat::mat4& placement = plat::mat4(1.0f));

}  // namespace content
