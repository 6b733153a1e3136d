/*
 * Puts a whole battlefield together: it looks up the look, computes one height field, and from
 * these two makes the ground, its texture, the trees, the grass and, where wanted, the village.
 * The trees and the village share one palette material.
 */
#include "content/terrain/battlefield_template.h"

#include "content/images/icons.h"
#include "content/models/render_mesh.h"
#include "content/render_assets.h"
#include "content/terrain/battlefield_layout.h"
#include "content/terrain/buildings.h"
#include "content/terrain/ground_texture.h"
#include "content/terrain/tree_models.h"

namespace content {

namespace {

std::vector<plat::tree_prototype> tree_prototypes(const battlefield_look& look,
                                                  const std::shared_ptr<plat::material>& material) {
    std::vector<plat::tree_prototype> prototypes;
    // The look's order must be kept, because each tree instance refers to its prototype by index.
    for (const tree_kind kind : look.prototypes) {
        plat::tree_prototype p;
        p.mesh = to_render_mesh(tree_mesh(kind), "tree");
        p.materials = {material};
        prototypes.push_back(std::move(p));
    }
    return prototypes;
}

std::vector<plat::detail_prototype> grass() {
    std::vector<plat::detail_prototype> details;
    for (int i = 0; i < grass_kinds; ++i) {
        plat::detail_prototype d;
        d.prototype_texture = to_texture(grass_tuft(i), "grass");
        d.min_width = d.min_height = 0.4f;
        d.max_width = d.max_height = 0.8f;
        details.push_back(std::move(d));
    }
    return details;
}

}  // namespace

// A number outside 1 to 8 gets the first look but keeps its own name, so 9 yields "suelo9".
std::shared_ptr<plat::object_template> make_battlefield(int suelo) {
    const battlefield_look& look = battlefield_of(suelo);
    auto made = std::make_shared<plat::object_template>("suelo" + std::to_string(suelo));
    plat::scene_object& root = made->root();
    root.transform().set_local_position({terrain_origin, 0.0f, terrain_origin});
    plat::scene_object& holder = look.terrain_on_child ? root.create_child("terreno") : root;
    auto& ground = holder.add_component<plat::terrain>();
    // Terrain, texture and village all read this one field, so that rock is painted where the
    // ground is steep and houses stand at its height.
    const plat::height_field heights = battlefield_heights(look);
    ground.set_size(heights.width, heights.length);
    ground.set_heights(heights.columns, heights.rows, heights.heights);
    ground.ground_material = textured_material(ground_texture(look, heights), "ground");
    const auto nature_material = textured_material(nature_palette(look), "nature");
    ground.set_tree_prototypes(tree_prototypes(look, nature_material));
    ground.set_tree_instances(battlefield_trees(look));
    ground.set_detail_prototypes(grass());
    // The village goes under the root even when the terrain sits on a child, so its positions
    // count from the root.
    if (look.buildings) add_village(root, heights, nature_material);
    return made;
}

}  // namespace content
