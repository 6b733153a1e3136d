#pragma once

#include <memory>

namespace plat {

class mesh;
class skinned_mesh_renderer;

// Skins the renderer's shared mesh on the CPU with its bones as they stand now and writes
// the result into `into`, in the renderer's local space, with the shared mesh's sub-mesh
// split, uvs and colours. Vertices of a bone the renderer lacks (or whose object is gone)
// stay where the bind pose put them; a mesh without skin data is copied as it is. `into`
// keeps its GPU copy and takes only what changed, so baking into one mesh every frame
// costs the skinning alone.
void bake_mesh(const skinned_mesh_renderer& skin, mesh& into);
std::shared_ptr<mesh> bake_mesh(const skinned_mesh_renderer& skin);

// Bakes into the renderer's posed mesh, made on first use, which it then draws.
void pose_renderer(skinned_mesh_renderer& skin);

}  // namespace plat
