#include "platform/device/stand_in_screen.h"

#include "platform/core/engine.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/core/waits.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace plat::device::stand_in_screen {

namespace {

// Above every screen of the app, its transitions included.
constexpr int over_everything = 1000;
constexpr float reference_height = 720.0f;
constexpr vec4 button_colour{0.20f, 0.45f, 0.85f, 1.0f};
constexpr vec4 text_colour{1.0f, 1.0f, 1.0f, 1.0f};

rect_transform& centred(scene_object& parent, const std::string& name, vec2 at, vec2 size) {
    scene_object& o = parent.create_child(name);
    auto& r = o.add_component<rect_transform>();
    // With both anchors at the parent's middle, the size delta is the full size and the position
    // an offset from the centre. A 380 wide button at x -220 spans -410 to -30.
    r.set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r.set_size_delta(size);
    r.set_anchored_position(at);
    return r;
}

// A child as large as its parent.
scene_object& filling(scene_object& parent, const std::string& name) {
    scene_object& o = parent.create_child(name);
    auto& r = o.add_component<rect_transform>();
    r.set_anchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The anchors span the parent, so the delta is what is added to its size; zero keeps the two
    // equal.
    r.set_size_delta({0.0f, 0.0f});
    return o;
}

text& label(scene_object& parent, const std::string& name, const std::string& content, int font_size) {
    scene_object& o = filling(parent, name);
    text& t = o.add_component<text>();
    t.set_content(content);
    t.set_font_size(font_size);
    t.set_alignment(text_alignment::middle_center);
    t.set_color(text_colour);
    // Captions lie over their buttons, so they must let touches through to them.
    t.set_raycast_target(false);
    return t;
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle by the time the wait ends.
routine wait_then(double seconds, std::weak_ptr<const void> life, std::function<void()> what) {
    co_await wait_real_seconds(seconds);
    // Life is checked only after the wait, so work whose owner has gone is dropped then, not
    // cancelled earlier.
    if (life.lock()) what();
}

}  // namespace

scene_object& page(engine& e, const std::string& name, vec4 colour) {
    scene_object& o = e.persistent_scene().create_object(name);
    auto& c = o.add_component<canvas>();
    c.set_sort_order(over_everything);
    c.set_reference_height(reference_height);
    image& color = filling(o, "backdrop").add_component<image>();
    color.set_color(colour);
    // The backdrop catches touches that miss the page's buttons, which would otherwise reach the
    // app's screens underneath.
    color.set_raycast_target(true);
    return o;
}

text& words(scene_object& page, const std::string& name, const std::string& content, int font_size, vec2 at,
            vec2 size) {
    return label(centred(page, name, at, size).object(), "text", content, font_size);
}

button& press(scene_object& page, const std::string& name, const std::string& caption, vec2 at, vec2 size,
              std::function<void()> on_click) {
    scene_object& o = centred(page, name, at, size).object();
    o.add_component<image>().set_color(button_colour);
    button& b = o.add_component<button>();
    b.add_click_listener([f = std::move(on_click)](scene_object&) { f(); });
    label(o, "label", caption, 30);
    return b;
}

void after(engine& e, double seconds, std::weak_ptr<const void> life, std::function<void()> what) {
    e.start_routine(wait_then(seconds, std::move(life), std::move(what)));
}

}  // namespace plat::device::stand_in_screen
