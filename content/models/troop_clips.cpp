#include "content/models/troop_clips.h"

#include "content/models/dragon_motion.h"
#include "content/models/figure_motion.h"
#include "content/models/mount_motion.h"
#include "platform/core/string_hash.h"

namespace content {

namespace {

constexpr float cross_fade_seconds = 0.25f;

pose pose_of(const troop_rig& rig, const outfit& o, troop_state s, float phase) {
    pose p(rig.skeleton.size());
    if (rig.mount) {
        mounted_motion(p, *rig.mount, o, s, phase, rig.root);
    } else if (rig.dragon) {
        dragon_motion(p, *rig.dragon, s, phase, rig.root);
    } else {
        figure_motion(p, *rig.figure, o, s, phase, rig.root);
    }
    return p;
}

}  // namespace

std::shared_ptr<const plat::animator_controller> make_controller(const troop_rig& rig) {
    auto controller = std::make_shared<plat::animator_controller>();
    const outfit o = outfit_of(rig.recipe.kind, rig.recipe.fraccion);
    for (int i = 0; i < troop_state_count; ++i) {
        const auto s = static_cast<troop_state>(i);
        auto clip = std::make_shared<plat::animation_clip>(
            sample_clip(clip_name(rig.recipe.kind, s), state_length(s), state_loops(s), rig.skeleton,
                        [&](float phase) { return pose_of(rig, o, s, phase); }));
        controller->add_clip(std::move(clip));
    }
    const int idle = static_cast<int>(troop_state::idle);
    controller->add_state(std::string(troop_state_names[idle]), idle);
    for (int i = 0; i < troop_state_count; ++i) {
        if (i != idle) controller->add_state(std::string(troop_state_names[static_cast<std::size_t>(i)]), i);
    }
    for (int i = 0; i < troop_state_count; ++i) {
        const int state = controller->find_state(plat::string_hash(troop_state_names[static_cast<std::size_t>(i)]));
        controller->add_transition(troop_state_names[static_cast<std::size_t>(i)], state, cross_fade_seconds);
    }
    return controller;
}

}  // namespace content
