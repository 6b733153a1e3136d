#pragma once

#include "platform/ui/listeners.h"
#include "platform/ui/selectable.h"

#include <memory>
#include <string>

namespace plat {

// An on/off switch: a click flips it. Its child `checkmark_path` shows while it is on.
// Every change of the flag, by a click or by set_is_on, calls the listeners, so setting
// it quietly means removing them first.
class toggle : public selectable {
public:
    std::string checkmark_path = "Checkmark";

    bool is_on() const { return on_; }
    void set_is_on(bool on);
    void add_listener(listeners<bool>::handler h) { changed_.add(std::move(h)); }
    void remove_all_listeners() { changed_.remove_all(); }

    void click(const pointer_event& e) override;

    std::unique_ptr<component> clone() const override { return std::make_unique<toggle>(*this); }

protected:
    void awake() override;

private:
    void show_checkmark();

    bool on_ = false;
    listeners<bool> changed_;
};

}  // namespace plat
