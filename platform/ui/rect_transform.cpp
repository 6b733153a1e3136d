/*
 * Computes a UI rectangle from anchors, pivot, position and size delta, and writes the pivot's
 * place into the object's transform. Setters store their fields and then call place(). Sizes are
 * not cached: rect() asks the parent, which asks its own parent, up to the first ancestor without
 * a rect_transform.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"

namespace plat {

void rect_transform::set_anchor_min(vec2 anchor) {
    anchor_min_ = anchor;
    place();
}

void rect_transform::set_anchor_max(vec2 anchor) {
    anchor_max_ = anchor;
    place();
}

void rect_transform::set_anchors(vec2 min, vec2 max) {
    anchor_min_ = min;
    anchor_max_ = max;
    place();
}

void rect_transform::set_pivot(vec2 pivot) {
    pivot_ = pivot;
    place();
}

void rect_transform::set_anchored_position(vec2 position) {
    anchored_position_ = position;
    place();
}

void rect_transform::set_size_delta(vec2 delta) {
    size_delta_ = delta;
    place();
}

void rect_transform::set_offset_min(vec2 offset) {
    // Read first, because it depends on the fields about to change. With pivot 0.5, size delta 100
    // and position 0 the upper offset is 50; a lower offset of -30 gives delta 80 and position 10,
    // and the upper offset stays 50.
    const vec2 max = offset_max();
    size_delta_ = max - offset;
    anchored_position_ = offset + size_delta_ * pivot_;
    place();
}

void rect_transform::set_offset_max(vec2 offset) {
    const vec2 min = offset_min();
    size_delta_ = offset - min;
    anchored_position_ = min + size_delta_ * pivot_;
    place();
}

vec2 rect_transform::size() const { return (anchor_max_ - anchor_min_) * parent_rect().size() + size_delta_; }

void rect_transform::set_size(vec2 size) {
    // Inverse of size(): with anchors 0 and 1 in a parent 300 wide, a width of 200 needs a delta
    // of -100.
    size_delta_ = size - (anchor_max_ - anchor_min_) * parent_rect().size();
    place();
}

void rect_transform::set_width(float width) { set_size({width, size().y}); }

void rect_transform::set_height(float height) { set_size({size().x, height}); }

ui_rect rect_transform::rect() const { return rect_in(parent_rect()); }

ui_rect rect_transform::rect_in(const ui_rect& parent) const {
    const vec2 size = (anchor_max_ - anchor_min_) * parent.size() + size_delta_;
    // A width of 100 with pivot 0.25 spans -25 to 75.
    return {-pivot_ * size, (vec2(1.0f) - pivot_) * size};
}

ui_rect rect_transform::parent_rect() const {
    const scene_object* parent = object().parent();
    const rect_transform* up = parent ? parent->get_component<rect_transform>() : nullptr;
    return up ? up->rect() : ui_rect{};
}

void rect_transform::place_in(const ui_rect& parent) {
    const vec2 low = parent.min + anchor_min_ * parent.size();
    const vec2 high = parent.min + anchor_max_ * parent.size();
    // The pivot fraction also picks the reference point between the anchors: anchors at -100 and
    // 100, pivot 0.5 and position 10 put the pivot at 10.
    const vec2 pivot_at = low + (high - low) * pivot_ + anchored_position_;
    const vec3 local = transform().local_position();
    transform().set_local_position({pivot_at.x, pivot_at.y, local.z});
}

void rect_transform::become_centred(vec2 size) {
    anchor_min_ = anchor_max_ = pivot_ = vec2(0.5f);
    anchored_position_ = vec2(0.0f);
    size_delta_ = size;
}

void rect_transform::place() {
    // Until the object is awake the setters just store their values.
    if (is_awake()) place_in(parent_rect());
}

}  // namespace plat
