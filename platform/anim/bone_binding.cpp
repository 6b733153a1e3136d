/*
 * Blends weighted clip samples bone by bone and writes the result to the scene objects. A clip's
 * tracks are tied to slots once and found again on later calls. The slots last from pose to pose
 * while their sums belong to a single pose, so begin_pose comes first, then an add for each clip
 * in the mix, then write_pose, which divides the weights out.
 */
#include "platform/anim/bone_binding.h"

#include "platform/anim/bone_lookup.h"

namespace plat {

namespace {

bone_pose placement_of(const scene_object& bone) {
    const plat::transform& t = bone.transform();
    return {t.local_position(), t.local_rotation(), t.local_scale()};
}

vec4 as_vec4(quat q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace

void bone_binding::clear() {
    slots_.clear();
    clip_slots_.clear();
}

// The reference returned points into clip_slots_: a later call with a new clip may move the
// entries and end it.
const std::vector<int>& bone_binding::slots_of(const animation_clip& clip,
                                               const scene_object& root) {
    for (const auto& [known, slots] : clip_slots_) {
        if (known == &clip) return slots;
    }
    std::vector<int> slots;
    slots.reserve(clip.tracks.size());
    for (const bone_track& track : clip.tracks) slots.push_back(bind(track.bone, root));
    clip_slots_.emplace_back(&clip, std::move(slots));
    return clip_slots_.back().second;
}

int bone_binding::bind(const std::string& name, const scene_object& root) {
    scene_object* bone = find_bone(root, name);
    if (!bone) return -1;
    // Tracks for the same bone share its slot, whichever clip they come from, so their samples are
    // summed together and its rest placement stays the one of the first binding.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].bone.get() == bone) return static_cast<int>(i);
    }
    slots_.push_back(slot{handle<scene_object>(*bone), placement_of(*bone)});
    return static_cast<int>(slots_.size()) - 1;
}

void bone_binding::begin_pose() {
    for (slot& s : slots_) {
        s.position_sum = vec3(0.0f);
        s.rotation_sum = vec4(0.0f);
        s.scale_sum = vec3(0.0f);
        s.weight = 0.0f;
    }
    pose_weight_ = 0.0f;
}

void bone_binding::accumulate(slot& s, const bone_pose& pose, float weight) {
    vec4 rotation = as_vec4(pose.rotation);
    // q and -q are one rotation: add each on the side of what is already summed.
    const vec4 reference = s.weight > 0.0f ? s.rotation_sum : as_vec4(s.rest.rotation);
    if (glm::dot(rotation, reference) < 0.0f) rotation = -rotation;
    s.position_sum += pose.position * weight;
    s.rotation_sum += rotation * weight;
    s.scale_sum += pose.scale * weight;
    s.weight += weight;
}

void bone_binding::add(const animation_clip& clip, const std::vector<int>& track_slots,
                       float clip_seconds, float weight) {
    if (!(weight > 0.0f)) return;
    // Counted even for bones this clip does not key, so a slot's shortfall shows how much rest to
    // mix in. With clips at 0.75 and 0.25, a bone keyed only by the first has weight 0.75 of 1 and
    // gets 0.25 of its rest.
    pose_weight_ += weight;
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        if (track_slots[i] < 0) continue;
        slot& s = slots_[track_slots[i]];
        accumulate(s, sample(clip.tracks[i], clip_seconds, s.rest), weight);
    }
}

void bone_binding::write_pose() {
    // When nothing was added the bones stay where they are.
    if (!(pose_weight_ > 0.0f)) return;
    for (slot& s : slots_) {
        scene_object* bone = s.bone.get();
        if (!bone) continue;
        // Clips that do not key this bone hold it at its rest placement.
        if (s.weight < pose_weight_) accumulate(s, s.rest, pose_weight_ - s.weight);
        const vec4 r = s.rotation_sum;
        plat::transform& t = bone->transform();
        t.set_local_position(s.position_sum / s.weight);
        // The sum holds w last, while the quaternion's constructor takes it first.
        t.set_local_rotation(quat(r.w, r.x, r.y, r.z));
        t.set_local_scale(s.scale_sum / s.weight);
    }
}

}  // namespace plat
