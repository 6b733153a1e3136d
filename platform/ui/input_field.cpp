/*
 * Holds the edited string and passes changes to it through two steps: accepted() filters by
 * content type and length, then change_to() stores the result, redraws and tells the listeners.
 * Focus calls switch the editing state, which typing and Backspace require. The child objects are
 * display copies of the state held here.
 */
#include "platform/ui/input_field.h"

#include "platform/core/scene_object.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace plat {

namespace {

bool allowed(char32_t c, input_content content) {
    if (content == input_content::digits) return c >= U'0' && c <= U'9';
    return c >= 0x20 && c != 0x7F;
}

}  // namespace

void input_field::set_text(std::string text) { change_to(accepted(text, std::numeric_limits<std::size_t>::max())); }

void input_field::set_character_limit(int limit) {
    limit_ = std::max(limit, 0);
    // Refilters the stored text under the new rule; listeners hear of it if characters were lost.
    set_text(text_);
}

void input_field::set_content(input_content content) {
    content_ = content;
    set_text(text_);
}

// `room` counts characters kept, so refused ones use none of it: with digits and a room of 2,
// "a1b23" gives "12".
std::string input_field::accepted(std::string_view typed, std::size_t room) const {
    if (limit_ > 0) room = std::min(room, static_cast<std::size_t>(limit_));
    std::string out;
    std::size_t taken = 0;
    for (char32_t c : decode_utf8(typed)) {
        if (taken == room) break;
        if (!allowed(c, content_)) continue;
        append_utf8(out, c);
        ++taken;
    }
    return out;
}

void input_field::change_to(std::string text) {
    // Equal text stops here, so a listener that sets the same text again does not start another
    // round of calls.
    if (text == text_) return;
    text_ = std::move(text);
    show();
    changed_.call(text_);
}

void input_field::keyboard_focus(bool on) {
    // True when focus goes from on to off, so a repeated loss of focus does not report a second
    // end.
    const bool ended = editing_ && !on;
    editing_ = on;
    show();
    if (ended) ended_.call(text_);
}

void input_field::text_typed(std::string_view typed) {
    if (!editing_ || !interactable()) return;
    const std::size_t used = utf8_length(text_);
    // A limit of 5 with 3 characters present leaves room for 2; the min keeps the unsigned
    // subtraction from wrapping.
    const std::size_t room = limit_ > 0 ? static_cast<std::size_t>(limit_) - std::min(used, static_cast<std::size_t>(limit_))
                                        : std::numeric_limits<std::size_t>::max();
    const std::string added = accepted(typed, room);
    if (!added.empty()) change_to(text_ + added);
}

void input_field::key_pressed(plat::key k) {
    if (!editing_ || !interactable() || k != key::backspace || text_.empty()) return;
    std::string shorter = text_;
    drop_last_character(shorter);
    change_to(std::move(shorter));
}

void input_field::awake() {
    selectable::awake();
    show();
}

void input_field::show() {
    if (scene_object* shown = object().find_child(text_path)) {
        // The caret goes into the shown string alone, so text_ and the listeners stay free of it.
        if (auto* t = shown->get_component<plat::text>()) t->set_content(editing_ ? text_ + "|" : text_);
    }
    if (scene_object* placeholder = object().find_child(placeholder_path)) {
        placeholder->set_active(text_.empty() && !editing_);
    }
}

}  // namespace plat
