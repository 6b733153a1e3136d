/*
 * Spreads input over successive calls so that each finger, mouse button or key changes state at
 * most once per call. Events that do not fit are kept and go ahead of the new ones next time.
 */
#include "platform/input/event_gate.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>

namespace plat {

namespace {

// What changes state: a finger, a mouse button or a key.
using channel = std::tuple<int, std::int64_t, std::int64_t>;

std::optional<channel> channel_of(const input_event& e) {
    if (const auto* f = std::get_if<finger_event>(&e)) {
        return channel{0, f->source.device, f->source.finger};
    }
    if (const auto* b = std::get_if<mouse_button_event>(&e)) {
        return channel{1, static_cast<std::int64_t>(b->button), 0};
    }
    if (const auto* k = std::get_if<key_event>(&e)) return channel{2, static_cast<std::int64_t>(k->key), 0};
    // Events of other kinds have no channel: they are admitted at once, even past events that
    // wait.
    return std::nullopt;
}

bool changes_state(const input_event& e) {
    if (const auto* f = std::get_if<finger_event>(&e)) return f->what != finger_event::action::move;
    return std::holds_alternative<mouse_button_event>(e) || std::holds_alternative<key_event>(e);
}

bool holds(const std::vector<channel>& set, const channel& c) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

}  // namespace

std::vector<input_event> event_gate::admit(std::vector<input_event> events) {
    std::vector<input_event> all = std::move(waiting_);
    waiting_.clear();
    all.insert(all.end(), std::make_move_iterator(events.begin()), std::make_move_iterator(events.end()));

    std::vector<input_event> admitted;
    std::vector<channel> changed;
    std::vector<channel> held_back;
    for (auto& e : all) {
        const std::optional<channel> c = channel_of(e);
        // Once one event of a channel waits, its later ones wait too, finger moves included, so
        // their order holds. If a key goes down, up and down within one call, the first down is
        // admitted; the up comes with the next call and the second down with the one after.
        if (c && (holds(held_back, *c) || (changes_state(e) && holds(changed, *c)))) {
            if (!holds(held_back, *c)) held_back.push_back(*c);
            waiting_.push_back(std::move(e));
            continue;
        }
        if (c && changes_state(e)) changed.push_back(*c);
        admitted.push_back(std::move(e));
    }
    return admitted;
}

}  // namespace plat
