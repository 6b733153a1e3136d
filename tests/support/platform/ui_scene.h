#pragma once

#include "platform/core/headless_runner.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include <string>

namespace test_support {

// A headless engine with input sampled at its input step, the UI attached after it, and
// one canvas on a screen of the given size (the screen size is put back afterwards).
class ui_scene {
public:
    explicit ui_scene(int width = 1280, int height = 720) : ui(runner.engine()) {
        plat::screen::set_size(width, height);
        runner.engine().on_input([this] { input.sample(); });
        ui.attach(input);
        canvas_object = &runner.engine().create_object("Canvas");
        canvas = &canvas_object->add_component<plat::canvas>();
    }
    ~ui_scene() { plat::screen::set_size(1280, 720); }
    ui_scene(const ui_scene&) = delete;
    ui_scene& operator=(const ui_scene&) = delete;

    void frame() { runner.run_frames(1, 1.0 / 60.0); }
    plat::engine& engine() { return runner.engine(); }

    plat::headless_runner runner;
    plat::input input;
    plat::ui_system ui;
    plat::scene_object* canvas_object = nullptr;
    plat::canvas* canvas = nullptr;
};

// A box of the given size whose middle stands at `position` from its parent's middle.
inline plat::rect_transform& add_rect(plat::scene_object& parent, const std::string& name, plat::vec2 position,
                                      plat::vec2 size) {
    plat::scene_object& o = parent.create_child(name);
    auto& rt = o.add_component<plat::rect_transform>();
    rt.set_size_delta(size);
    rt.set_anchored_position(position);
    return rt;
}

// The same with a plain image, so that touches land on it.
inline plat::rect_transform& add_box(plat::scene_object& parent, const std::string& name, plat::vec2 position,
                                     plat::vec2 size, plat::vec4 color = plat::vec4(1.0f)) {
    plat::rect_transform& rt = add_rect(parent, name, position, size);
    rt.object().add_component<plat::image>().set_color(color);
    return rt;
}

}  // namespace test_support
