/*
 * Turns raw touches into press, drag, release and click calls on widgets, keeping one state per
 * finger from its beginning to its end. begin() picks the widgets under the touch, move() and
 * end() work from that choice, and the hit test runs again at the release to decide on a click. A
 * click may then hand over the keyboard, which type() feeds. Widget pointers are kept in handles
 * and checked again after handlers have run, because a handler can change the scene.
 */
#include "platform/ui/pointer_dispatch.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_frame.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace plat {

namespace {

bool usable(const pointer_target* t) { return t && t->enabled() && t->object().active_in_hierarchy(); }

// A widget's handler failing must not leave the touch half handled.
template <class Call>
void guarded(pointer_target* target, const char* what, Call call) {
    if (!target) return;
    try {
        call(*target);
    } catch (const std::exception& e) {
        log_error(std::string("ui: ") + what + " on \"" + target->object().name() + "\" failed: " + e.what());
    }
}

// The nearest widget at or above the object, and the nearest one that drags.
struct owners {
    pointer_target* press = nullptr;
    pointer_target* drag = nullptr;
};

// The two can differ: on a button inside a scroll view the button gets the press and the scroll
// view the drag. Unusable widgets are passed over, so the touch goes to the next one up.
owners owners_of(scene_object* o) {
    owners found;
    for (; o && !(found.press && found.drag); o = o->parent()) {
        pointer_target* t = o->get_component<pointer_target>();
        if (!usable(t)) continue;
        if (!found.press) found.press = t;
        if (!found.drag && t->drags()) found.drag = t;
    }
    return found;
}

pointer_target* widget_at(const ui_frame& frame, vec2 screen) {
    const ui_node* n = frame.hit(screen);
    return n ? owners_of(n->object).press : nullptr;
}

pointer_event event_of(const touch& t, vec2 press_position, vec2 last_position) {
    return {t.finger_id, t.position, press_position, t.position - last_position};
}

}  // namespace

void pointer_dispatch::dispatch(const ui_frame& frame, std::span<const touch> touches,
                                const std::function<void(int)>& claim) {
    // Touches that vanished without ending are let go of.
    std::vector<int> gone;
    // The ids are collected first because erasing inside this loop would invalidate its iterator.
    for (const auto& [id, s] : pointers_) {
        const bool present = std::any_of(touches.begin(), touches.end(), [&](const touch& t) { return t.finger_id == id; });
        if (!present) gone.push_back(id);
    }
    for (int id : gone) {
        // The entry must outlive this call, which works on a reference into the map.
        let_go(id, pointers_.at(id));
        pointers_.erase(id);
    }
    feed(frame, touches, claim);
}

void pointer_dispatch::feed(const ui_frame& frame, std::span<const touch> touches,
                            const std::function<void(int)>& claim) {
    for (const touch& t : touches) {
        // The mouse's two-finger gestures drive the camera, wherever they are.
        if (t.gesture) continue;
        if (t.phase == touch_phase::began) {
            begin(frame, t, claim);
            continue;
        }
        auto found = pointers_.find(t.finger_id);
        // A touch that began off the widgets has no entry, so it stays unclaimed for its whole
        // life.
        if (found == pointers_.end()) continue;
        claim(t.finger_id);
        if (t.phase == touch_phase::ended || t.phase == touch_phase::cancelled) {
            end(found->second, t, t.phase == touch_phase::ended ? &frame : nullptr);
            pointers_.erase(found);
        } else {
            move(found->second, t);
        }
    }
}

void pointer_dispatch::begin(const ui_frame& frame, const touch& t, const std::function<void(int)>& claim) {
    const ui_node* n = frame.hit(t.position);
    const owners o = n ? owners_of(n->object) : owners{};
    // Comes before the early return so that a press on empty space ends the editing too. A press
    // on the field being edited keeps its keyboard.
    if (keyboard_ && keyboard_.get() != o.press) release_keyboard();
    if (!o.press && !o.drag) return;
    claim(t.finger_id);

    pointer_state& s = pointers_[t.finger_id];
    // Overwrites whatever an earlier touch with the same finger id may have left.
    s = pointer_state{o.press, o.drag, t.position, t.position, false, true};
    const pointer_event e = event_of(t, t.position, t.position);
    guarded(o.press, "press", [&](pointer_target& w) { w.pointer_down(e); });
    if (o.drag && o.drag->drags_at_once()) start_drag(s, e);
}

void pointer_dispatch::move(pointer_state& s, const touch& t) {
    // The event is built before last_position changes; the other way round its delta would be
    // zero.
    const pointer_event e = event_of(t, s.press_position, s.last_position);
    s.last_position = t.position;
    // Measured straight from the press, so slow movement adds up over frames: 6 pixels across and
    // 8 up make 10 and start the drag. The same event then also goes out as the first drag.
    if (!s.dragging && s.drag && glm::length(t.position - s.press_position) >= drag_threshold) start_drag(s, e);
    if (s.dragging && e.delta != vec2(0.0f)) guarded(s.drag.get(), "drag", [&](pointer_target& w) { w.drag(e); });
}

void pointer_dispatch::start_drag(pointer_state& s, const pointer_event& e) {
    // A widget that is both pressed and dragged keeps its press, and can still be clicked if the
    // touch ends on it.
    if (s.press.get() != s.drag.get()) {
        // The drag takes the touch over: the pressed widget lets go and will not click.
        guarded(s.press.get(), "release", [&](pointer_target& w) { w.pointer_up(e); });
        s.press = {};
        s.may_click = false;
    }
    s.dragging = true;
    guarded(s.drag.get(), "drag start", [&](pointer_target& w) { w.begin_drag(e); });
}

void pointer_dispatch::end(pointer_state& s, const touch& t, const ui_frame* frame) {
    const pointer_event e = event_of(t, s.press_position, s.last_position);
    if (s.dragging) {
        // The last stretch of movement is delivered before the drag ends, so the widget does not
        // miss the final position.
        if (e.delta != vec2(0.0f)) guarded(s.drag.get(), "drag", [&](pointer_target& w) { w.drag(e); });
        guarded(s.drag.get(), "drag end", [&](pointer_target& w) { w.end_drag(e); });
    }
    pointer_target* pressed = s.press.get();
    if (!pressed) return;
    guarded(pressed, "release", [&](pointer_target& w) { w.pointer_up(e); });
    // A click needs a touch that was not cancelled or taken over by a drag, a widget still usable
    // after its release handler, and a release on that same widget.
    if (!frame || !s.may_click || !usable(pressed) || widget_at(*frame, t.position) != pressed) return;
    guarded(pressed, "click", [&](pointer_target& w) { w.click(e); });
    // Asked again because the click handler may have switched the widget off.
    if (usable(pressed) && pressed->takes_keyboard()) focus_keyboard(pressed);
}

void pointer_dispatch::focus_keyboard(pointer_target* target) {
    if (keyboard_.get() == target) return;
    // The old widget hears its loss of focus before the new one hears its gain.
    release_keyboard();
    keyboard_ = target;
    guarded(target, "keyboard", [](pointer_target& w) { w.keyboard_focus(true); });
}

void pointer_dispatch::release_keyboard() {
    pointer_target* owner = keyboard_.get();
    // Cleared before the call, so a handler that comes back into this class finds no keyboard
    // owner.
    keyboard_ = {};
    guarded(owner, "keyboard", [](pointer_target& w) { w.keyboard_focus(false); });
}

void pointer_dispatch::type(std::string_view text, std::span<const key> pressed) {
    pointer_target* owner = keyboard_.get();
    if (!owner) return;
    // A field that is disabled or hidden during editing loses the keyboard here, at the next call.
    if (!usable(owner) || !owner->takes_keyboard()) {
        release_keyboard();
        return;
    }
    // Text goes before keys, so characters arriving together with Enter are part of the finished
    // entry. Keys after Enter or Escape in the same list are dropped.
    if (!text.empty()) guarded(owner, "typing", [&](pointer_target& w) { w.text_typed(text); });
    for (key k : pressed) {
        if (k == key::enter || k == key::escape) {
            release_keyboard();
            return;
        }
        guarded(owner, "key", [&](pointer_target& w) { w.key_pressed(k); });
    }
}

void pointer_dispatch::let_go(int finger_id, pointer_state& s) {
    touch lost;
    lost.finger_id = finger_id;
    // At the last known position the delta is zero, so the widgets hear the drag end and the
    // release but no further movement.
    lost.position = s.last_position;
    lost.phase = touch_phase::cancelled;
    end(s, lost, nullptr);
}

}  // namespace plat
