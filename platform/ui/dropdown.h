#pragma once

#include "platform/core/handle.h"
#include "platform/ui/listeners.h"
#include "platform/ui/selectable.h"

#include <memory>
#include <string>
#include <vector>

namespace plat {

class scene_object;

// A choice of one option out of a list: a click opens the list over the canvas, a click
// on an option chooses it, a click beside the list closes it. The child `caption_path`
// shows the chosen option.
class dropdown : public selectable {
public:
    std::string caption_path = "Label";

    const std::vector<std::string>& options() const { return options_; }
    // Keeps the value inside the new list.
    void set_options(std::vector<std::string> options);
    // The chosen option's index; 0 with an empty list.
    int value() const { return value_; }
    // Clamped into the list; a change calls the listeners.
    void set_value(int index);

    bool is_open() const { return list_.alive(); }
    void open();
    void close();

    void add_listener(listeners<int>::handler h) { changed_.add(std::move(h)); }
    void remove_all_listeners() { changed_.remove_all(); }

    void click(const pointer_event& e) override;

    std::unique_ptr<component> clone() const override;

protected:
    void awake() override;
    void on_destroy() override { close(); }

private:
    scene_object* canvas_root() const;
    void build_list(scene_object& root);
    void show_caption();

    std::vector<std::string> options_;
    int value_ = 0;
    listeners<int> changed_;
    handle<scene_object> blocker_;
    handle<scene_object> list_;
};

}  // namespace plat
