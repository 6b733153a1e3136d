#include "content/models/troop_rig.h"

#include "content/models/dragon_geometry.h"
#include "content/models/mount_geometry.h"
#include "content/palette.h"

namespace content {

namespace {

constexpr float giant_height = 2.2f;
constexpr float giant_width = 1.5f;
constexpr float king_size = 1.25f;

mount_build mount_of(const model_spec& spec) {
    mount_build b;
    if (spec.fraccion == 6) {  // the Orcs ride wolves
        b.length = 0.85f;
        b.leg = 0.72f;
        b.size = 0.95f;
    } else if (spec.fraccion == 5) {  // and the Dwarves ponies
        b.size = 0.85f;
        b.leg = 0.8f;
    }
    if (spec.kind == archetype::king) b.size *= king_size;
    return b;
}

}  // namespace

int submesh_count(const model_spec& spec) { return spec.two_materials ? 2 : 1; }

troop_rig make_rig(const model_spec& spec) {
    troop_rig rig;
    rig.spec = spec;
    rig.root = add_bone_at(rig.skeleton, "root", -1, {0, 0, 0});
    const faction_look& look = look_of(spec.fraccion);
    switch (spec.kind) {
        case archetype::cavalry:
        case archetype::king: {
            const float size = spec.kind == archetype::king ? king_size : 1.0f;
            rig.mount = add_mount(rig.skeleton, rig.root, mount_of(spec), look.height * 0.95f * size, look.width * size);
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
    mesh_builder b(submesh_count(rig.spec), rig.spec.fraccion);
    const outfit o = outfit_of(rig.spec.kind, rig.spec.fraccion);
    if (rig.mount) {
        add_mounted(b, *rig.mount, o, level, rig.spec.two_materials ? 1 : 0);
    } else if (rig.dragon) {
        add_dragon_body(b, *rig.dragon, level);
    } else {
        add_figure(b, *rig.figure, o, level);
    }
    return b.take();
}

}  // namespace content
