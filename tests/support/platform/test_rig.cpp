/*
 * Builds a small skeleton, four clips and a controller in code, so that animation results can be
 * compared with angles and heights worked out by hand. The constructor puts the bones under the
 * root and then adds the animator; the two readers take the pose back from the bones' local
 * transforms.
 */
#include "support/platform/test_rig.h"

#include <cmath>

namespace test_support {

namespace {

plat::bone_pose turned_about_z(float degrees, plat::vec3 position) {
    return {position, glm::angleAxis(glm::radians(degrees), plat::vec3(0.0f, 0.0f, 1.0f)),
            plat::vec3(1.0f)};
}

std::shared_ptr<plat::animation_clip> clip(const char* name, float length, bool loop) {
    auto made = std::make_shared<plat::animation_clip>();
    made->name = name;
    made->length = length;
    made->loop = loop;
    return made;
}

// Serves as the bind offset and is repeated in the arm's keys, because each key there gives a
// position too and a zero one would place the arm on the hips.
const plat::vec3 arm_offset{0.0f, 1.0f, 0.0f};

}  // namespace

std::shared_ptr<const plat::skeleton> test_rig::make_skeleton() {
    auto s = std::make_shared<plat::skeleton>();
    const int hips = s->add_bone("hips", -1);
    const int arm = s->add_bone("arm", hips, {arm_offset});
    s->add_bone("hand", arm, {arm_offset});
    return s;
}

std::shared_ptr<const plat::animator_controller> test_rig::make_controller(float fade_seconds) {
    auto rest = clip("rest", 1.0f, true);
    rest->tracks.push_back({"arm", {{0.0f, {arm_offset}}}});
    auto swing = clip("swing", 1.0f, true);
    swing->tracks.push_back(
        {"arm",
         {{0.0f, turned_about_z(0.0f, arm_offset)}, {1.0f, turned_about_z(90.0f, arm_offset)}}});
    auto lift = clip("lift", 1.0f, true);
    lift->tracks.push_back({"hips", {{0.0f, {}}, {1.0f, {plat::vec3(0.0f, 2.0f, 0.0f)}}}});
    auto fall = clip("fall", 2.0f, false);
    fall->tracks.push_back(
        {"arm",
         {{0.0f, turned_about_z(0.0f, arm_offset)}, {2.0f, turned_about_z(-90.0f, arm_offset)}}});

    auto c = std::make_shared<plat::animator_controller>();
    const char* names[] = {"Idle", "swing", "lift", "fall"};
    // The clip's index picks its state's name, so this list and names must keep the same order.
    for (const auto& made : {rest, swing, lift, fall}) {
        const int index = c->add_clip(made);
        c->add_state(names[index], index);
    }
    for (const char* name : names) {
        c->add_transition(name, c->find_state(plat::animator::string_to_hash(name)), fade_seconds);
    }
    return c;
}

test_rig::test_rig(plat::scene_object& root, float fade_seconds)
    : root(root),
      bones(make_skeleton()->build_bones(root)),
      anim(root.add_component<plat::animator>(make_controller(fade_seconds))) {}

// For a turn about z alone, z is sin(a/2) and w is cos(a/2). At 90 degrees both are about 0.707,
// atan2 gives 45, and doubling restores 90.
float test_rig::arm_angle_degrees() const {
    const plat::quat r = bones[1]->transform().local_rotation();
    return glm::degrees(2.0f * std::atan2(r.z, r.w));
}

float test_rig::hips_height() const { return bones[0]->transform().local_position().y; }

}  // namespace test_support
