#include "content/models/troop_model.h"

#include "content/models/render_mesh.h"
#include "content/models/troop_clips.h"
#include "platform/anim/animator.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace content {

plat::mat4 renderer_placement(const troop_recipe& recipe) {
    return recipe.tilted ? glm::rotate(plat::mat4(1.0f), glm::radians(-90.0f), plat::vec3(1, 0, 0)) : plat::mat4(1.0f);
}

std::shared_ptr<plat::mesh> make_troop_mesh(const troop_rig& rig, detail level, std::string name) {
    const mesh_data data = make_mesh(rig, level);
    const plat::mat4 to_model = renderer_placement(rig.recipe);
    auto mesh = to_render_mesh(data, std::move(name), glm::inverse(to_model));
    std::vector<plat::bone_weight> weights(data.vertices.size());
    for (std::size_t i = 0; i < data.vertices.size(); ++i) {
        weights[i].bones[0] = static_cast<std::uint16_t>(data.vertices[i].bone);
    }
    mesh->set_bone_weights(std::move(weights));
    mesh->set_bind_poses(rig.skeleton.bind_poses(to_model));
    return mesh;
}

std::shared_ptr<plat::object_template> make_troop_template(const troop_recipe& recipe, std::string name,
                                                           std::vector<std::shared_ptr<plat::material>> materials) {
    const troop_rig rig = make_rig(recipe);
    auto made = std::make_shared<plat::object_template>(name);
    plat::scene_object& root = made->root();
    const std::vector<plat::scene_object*> bones = rig.skeleton.build_bones(root);
    plat::scene_object& body = root.create_child("mesh");
    const plat::mat4 placement = renderer_placement(recipe);
    body.transform().set_local_rotation(glm::quat_cast(placement));
    auto& skin = body.add_component<plat::skinned_mesh_renderer>();
    skin.set_shared_mesh(make_troop_mesh(rig, detail::near, name));
    for (plat::scene_object* bone : bones) skin.bones.emplace_back(*bone);
    skin.root_bone = *bones.at(static_cast<std::size_t>(rig.root));
    skin.set_shared_materials(std::move(materials));
    root.add_component<plat::animator>(make_controller(rig));
    return made;
}

}  // namespace content
