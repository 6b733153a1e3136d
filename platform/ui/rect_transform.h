#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

#include <memory>

namespace plat {

// An axis-aligned rectangle, y up.
struct ui_rect {
    vec2 min{0.0f};
    vec2 max{0.0f};

    vec2 size() const { return max - min; }
    vec2 center() const { return (min + max) * 0.5f; }
    bool contains(vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// The rectangle of a UI object inside its parent's rectangle, in the units of its
// canvas, y up. The anchors are fractions of the parent's rectangle: equal anchors pin a
// point, different ones stretch the rectangle with the parent. The pivot is a fraction
// of this rectangle; the anchored position places the pivot relative to the anchors'
// reference point. The object's transform keeps its scale, its rotation (about the
// pivot) and its local z; its local x and y follow this rectangle.
class rect_transform : public copyable_component<rect_transform> {
public:

    vec2 anchor_min() const { return anchor_min_; }
    vec2 anchor_max() const { return anchor_max_; }
    vec2 pivot() const { return pivot_; }
    vec2 anchored_position() const { return anchored_position_; }
    vec2 size_delta() const { return size_delta_; }
    void set_anchor_min(vec2 anchor);
    void set_anchor_max(vec2 anchor);
    void set_anchors(vec2 min, vec2 max);
    void set_pivot(vec2 pivot);
    void set_anchored_position(vec2 position);
    void set_size_delta(vec2 delta);

    // Offsets of the bottom-left and top-right edges from their anchors.
    vec2 offset_min() const { return anchored_position_ - size_delta_ * pivot_; }
    vec2 offset_max() const { return anchored_position_ + size_delta_ * (vec2(1.0f) - pivot_); }
    // Each moves its own edges and keeps the others.
    void set_offset_min(vec2 offset);
    void set_offset_max(vec2 offset);

    // The parent's size times the anchors' span, plus the size delta.
    vec2 size() const;
    // Keeps the anchors, the pivot's place and the other axis.
    void set_size(vec2 size);
    void set_width(float width);
    void set_height(float height);

    // This rectangle in the object's own frame, the pivot at the origin.
    ui_rect rect() const;
    // The parent's rectangle in the parent's frame; an empty one at the origin when the
    // parent is no UI object.
    ui_rect parent_rect() const;

    // Writes the pivot's place in the parent's rectangle into the local x and y.
    void place_in(const ui_rect& parent);
    // This rectangle in the object's own frame when the parent's rectangle is `parent`.
    ui_rect rect_in(const ui_rect& parent) const;

protected:
    void awake() override { place(); }
    // Centred on the parent's origin, this size, without placing the object.
    void become_centred(vec2 size);
    // Places the object in its parent's current rectangle; a canvas places itself on the
    // screen instead.
    virtual void place();

    vec2 anchor_min_{0.5f};
    vec2 anchor_max_{0.5f};
    vec2 pivot_{0.5f};
    vec2 anchored_position_{0.0f};
    vec2 size_delta_{100.0f};
};

}  // namespace plat
