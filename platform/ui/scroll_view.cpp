/*
 * Moves a content rectangle under a viewport by dragging and by coasting afterwards. Drag events
 * place the content directly, update() measures its speed during the drag and applies it after the
 * release, and late_update() reports changes to the listeners. last_position_ links the last two:
 * late_update() records it, and the next update() measures the drag speed against it, so the order
 * within a frame matters.
 */
#include "platform/ui/scroll_view.h"

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// Below this speed, in units a second, coasting stops.
constexpr float resting_speed = 1.0f;

// How far content spanning [low, high] has to move to cover the view [view_low,
// view_high]; content shorter than the view goes to its `start` edge.
float cover_offset(float low, float high, float view_low, float view_high, bool start_is_low) {
    // For a view of [0, 100], content at [0, 50] with a high start moves by 50. Longer content
    // moves just enough to close a gap: [20, 220] by -20, [-150, 50] by 50.
    if (high - low <= view_high - view_low) return start_is_low ? view_low - low : view_high - high;
    if (low > view_low) return view_low - low;
    if (high < view_high) return view_high - high;
    return 0.0f;
}

}  // namespace

std::unique_ptr<component> scroll_view::clone() const {
    auto copy = std::make_unique<scroll_view>(*this);
    // A copy starts at rest, and with seen_ cleared its first late_update() records the position
    // without calling listeners.
    copy->dragging_ = false;
    copy->velocity_ = vec2(0.0f);
    copy->seen_ = false;
    return copy;
}

rect_transform* scroll_view::content() const {
    scene_object* c = object().find_child(content_path);
    return c ? c->get_component<rect_transform>() : nullptr;
}

rect_transform* scroll_view::viewport() const {
    scene_object* v = object().find_child(viewport_path);
    auto* rt = v ? v->get_component<rect_transform>() : nullptr;
    // Without a usable viewport child, the scroll view's own rectangle serves as the view.
    return rt ? rt : object().get_component<rect_transform>();
}

vec2 scroll_view::pointer_in_content_parent(vec2 screen) const {
    // The content must exist; callers check first. Its anchored position is measured in this
    // frame, so pointer differences taken here can be added to it directly.
    const scene_object* parent = content()->object().parent();
    return vec2(parent->transform().inverse_transform_point(vec3(screen, 0.0f)));
}

void scroll_view::stop_movement() {
    velocity_ = vec2(0.0f);
    // Takes the present place as the last seen one, so an earlier jump does not count as drag
    // speed.
    if (const rect_transform* c = content()) last_position_ = c->anchored_position();
}

void scroll_view::begin_drag(const pointer_event& e) {
    // Leaving here keeps dragging_ false, so the later drag() calls of this touch do nothing.
    if (!interactable() || !content()) return;
    dragging_ = true;
    velocity_ = vec2(0.0f);
    // From the press, so the content keeps under the finger through the drag threshold.
    drag_start_pointer_ = pointer_in_content_parent(e.press_position);
    drag_start_content_ = content()->anchored_position();
}

void scroll_view::drag(const pointer_event& e) {
    if (!dragging_ || !content()) return;
    // Measured from the drag's start instead of summing deltas, so a finger that overshoots a
    // clamped edge must come back the same distance before the content follows.
    vec2 moved = pointer_in_content_parent(e.position) - drag_start_pointer_;
    if (!horizontal) moved.x = 0.0f;
    if (!vertical) moved.y = 0.0f;
    move_content_to(drag_start_content_ + moved);
}

void scroll_view::end_drag(const pointer_event&) {
    dragging_ = false;
    // With inertia the measured speed stays, and update() coasts on it.
    if (!inertia) velocity_ = vec2(0.0f);
}

void scroll_view::move_content_to(vec2 anchored) {
    rect_transform* c = content();
    if (movement == scroll_movement::clamped) anchored = clamp_offset(anchored);
    c->set_anchored_position(anchored);
}

vec2 scroll_view::clamp_offset(vec2 anchored) const {
    const rect_transform* c = content();
    const rect_transform* view = viewport();
    // There is nothing to clamp against without a view, or when the content is its own view.
    if (!view || view == c) return anchored;
    const ui_rect v = view->rect();
    // The content's box in the viewport's frame (its parent's), once it stands at `anchored`.
    const ui_rect r = c->rect();
    const mat4 to_parent = c->transform().local_matrix();
    // The matrix describes the content where it stands now; the shift moves the box to the wanted
    // place without touching the transform.
    const vec2 shift = anchored - c->anchored_position();
    const vec2 low = vec2(to_parent * vec4(r.min, 0.0f, 1.0f)) + shift;
    const vec2 high = vec2(to_parent * vec4(r.max, 0.0f, 1.0f)) + shift;
    vec2 offset{0.0f};
    // Short content rests at the left edge horizontally and, since y points up, at the top edge
    // vertically.
    if (horizontal) offset.x = cover_offset(low.x, high.x, v.min.x, v.max.x, true);
    if (vertical) offset.y = cover_offset(low.y, high.y, v.min.y, v.max.y, false);
    return anchored + offset;
}

void scroll_view::update() {
    rect_transform* c = content();
    const float dt = engine().time().unscaled_delta_time();
    // Unscaled time keeps coasting independent of the game's time scale, and the check protects
    // the division by dt below.
    if (!c || dt <= 0.0f) return;
    if (dragging_) {
        // Smoothed, so the release keeps the speed of the last moments, not of one frame.
        const vec2 now = (c->anchored_position() - last_position_) / dt;
        // A frame of 0.02 seconds takes 20% of the new speed and 80% of the old; from 0.1 seconds
        // on, the new speed replaces the old.
        velocity_ = glm::mix(velocity_, now, std::min(dt * 10.0f, 1.0f));
        return;
    }
    if (velocity_ == vec2(0.0f)) return;
    const vec2 from = c->anchored_position();
    const vec2 wanted = from + velocity_ * dt;
    move_content_to(wanted);
    const vec2 reached = c->anchored_position();
    // A difference means the clamp stopped this axis, so its speed ends while the other axis may
    // go on.
    if (reached.x != wanted.x) velocity_.x = 0.0f;
    if (reached.y != wanted.y) velocity_.y = 0.0f;
    // The rate is the fraction of speed left after one second. The power makes two half-second
    // steps slow it as much as one full step.
    velocity_ *= std::pow(deceleration_rate, dt);
    if (glm::length(velocity_) < resting_speed) velocity_ = vec2(0.0f);
}

void scroll_view::late_update() {
    const rect_transform* c = content();
    if (!c) return;
    const vec2 position = c->anchored_position();
    const vec2 size = c->size();
    // Comparing once here joins several moves in a frame into one call, and also notices moves and
    // size changes made by other code.
    const bool changed = seen_ && (position != last_position_ || size != last_size_);
    last_position_ = position;
    last_size_ = size;
    seen_ = true;
    // Called after the new values are stored, so a listener that moves the content again causes a
    // fresh report on the next pass.
    if (changed) moved_.call();
}

}  // namespace plat
