#pragma once

#include "platform/ui/listeners.h"
#include "platform/ui/selectable.h"

#include <memory>
#include <string>

namespace plat {

enum class input_content {
    standard,  // any character but line breaks
    digits,    // 0 to 9 only: codes to type
};

// A line of text the player types: a click takes the keyboard, typed text appends,
// Backspace takes the last character off, Enter or Escape (or a press elsewhere) ends
// the editing. The child `text_path` shows the text (with a caret while editing), the
// child `placeholder_path` shows while it is empty.
class input_field : public selectable {
public:
    std::string text_path = "Text";
    std::string placeholder_path = "Placeholder";

    const std::string& text() const { return text_; }
    // Cut to the character limit and the content type; a change calls the listeners.
    void set_text(std::string text);
    // In characters, not bytes; 0 for none. Cuts the text already there.
    int character_limit() const { return limit_; }
    void set_character_limit(int limit);
    input_content content() const { return content_; }
    void set_content(input_content content);
    bool editing() const { return editing_; }

    void add_listener(listeners<const std::string&>::handler h) { changed_.add(std::move(h)); }
    void remove_all_listeners() { changed_.remove_all(); }
    // When the editing ends (Enter, Escape or a press elsewhere), with the text as it
    // stands: a whole entry, where the listeners above hear every keystroke.
    void add_end_edit_listener(listeners<const std::string&>::handler h) { ended_.add(std::move(h)); }

    bool takes_keyboard() const override { return interactable(); }
    void keyboard_focus(bool on) override;
    void text_typed(std::string_view typed) override;
    void key_pressed(plat::key k) override;

    std::unique_ptr<component> clone() const override { return std::make_unique<input_field>(*this); }

protected:
    void awake() override;

private:
    std::string accepted(std::string_view typed, std::size_t room) const;
    void change_to(std::string text);
    void show();

    std::string text_;
    int limit_ = 0;
    input_content content_ = input_content::standard;
    bool editing_ = false;
    listeners<const std::string&> changed_;
    listeners<const std::string&> ended_;
};

}  // namespace plat
