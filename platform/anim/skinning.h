#pragma once

#include <memory>

namespace plat {

class mesh;
class scene_object;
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

// A copied model's skinned renderers still name the original's bones: each such bone
// becomes the object of the same name below `root` (bone names are unique in a model),
// and the renderer drops the posed mesh it shared with the original.
void map_bones_into(scene_object& root);

}  // namespace plat
