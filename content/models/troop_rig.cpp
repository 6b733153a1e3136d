#include "content/models/troop_rig.h"

#include "content/models/dragon_geometry.h"
#include "content/models/mount_geometry.h"
#include "content/palette.h"

namespace content {

namespace {

constexpr float giant_height = 2.2f;
constexpr float giant_width = 1.5f;
constexpr float king_size = 1.25f;

mount_build mount_of(const troop_recipe& recipe) {
    mount_build b;
    if (recipe.fraccion == 6) {  // the Orcs ride wolves
        b.length = 0.85f;
        b.leg = 0.72f;
        b.size = 0.95f;
    } else if (recipe.fraccion == 5) {  // and the Dwarves ponies
        b.size = 0.85f;
        b.leg = 0.8f;
    }
    if (recipe.kind == archetype::king) b.size *= king_size;
    return b;
}

}  // namespace

int submesh_count(const troop_recipe& recipe) { return recipe.two_materials ? 2 : 1; }

troop_rig make_rig(const troop_recipe& recipe) {
    troop_rig rig;
    rig.recipe = recipe;
    rig.root = add_bone_at(rig.skeleton, "root", -1, {0, 0, 0});
    const faction_look& look = look_of(recipe.fraccion);
    switch (recipe.kind) {
        case archetype::cavalry:
        case archetype::king: {
            const float size = recipe.kind == archetype::king ? king_size : 1.0f;
            rig.mount = add_mount(rig.skeleton, rig.root, mount_of(recipe), look.height * 0.95f * size, look.width * size);
            break;
        }
        case archetype::dragon:
            rig.dragon = add_dragon(rig.skeleton, rig.root);
            break;
        case archetype::giant: {
            const float height = giant_height * (0.9f + 0.1f * look.height);
            rig.figure = add_humanoid(rig.skeleton, rig.root, {0, 0.46f * height, 0}, height, giant_width * look.width,
                                      stance::standing);
            break;
        }
        default:
            rig.figure = add_humanoid(rig.skeleton, rig.root, {0, 0.46f * look.height, 0}, look.height, look.width,
                                      stance::standing);
            break;
    }
    return rig;
}

mesh_data make_mesh(const troop_rig& rig, detail level) {
    mesh_builder b(submesh_count(rig.recipe), rig.recipe.fraccion);
    const outfit o = outfit_of(rig.recipe.kind, rig.recipe.fraccion);
    if (rig.mount) {
        add_mounted(b, *rig.mount, o, level, rig.recipe.two_materials ? 1 : 0);
    } else if (rig.dragon) {
        add_dragon_body(b, *rig.dragon, level);
    } else {
        add_figure(b, *rig.figure, o, level);
    }
    return b.take();
}

}  // namespace content
