/*
 * Drives the UI from two engine callbacks set by attach(): one feeds touches and typing to the
 * dispatcher, the other turns the widgets into overlay batches. Both work on the one shared
 * frame_, rebuilt by lay_out() before it is hit-tested or painted. Scripted taps go through the
 * same layout and dispatcher as real touches but skip the input source, so they need no graphics.
 * Painting fills the shared mesh and glyph atlas, then hands the mesh over as batches.
 */
#include "platform/ui/ui_system.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_painter.h"

#include <array>

namespace plat {

namespace {

// Finger ids of scripted taps, clear of the ids real and mouse touches get.
constexpr int scripted_finger = -1000;

const std::array<key, 3> editing_keys{key::backspace, key::enter, key::escape};

touch scripted(vec2 position, touch_phase phase) {
    touch t;
    t.finger_id = scripted_finger;
    t.position = position;
    t.phase = phase;
    return t;
}

}  // namespace

ui_system::ui_system(engine& e, ui_settings settings) : engine_(e), font_(font::load(settings.font_path)), atlas_(settings.atlas_size) {
    if (!font_) log_error("ui: texts will not be drawn without a font");
}

ui_system::~ui_system() = default;

void ui_system::attach(input& source) {
    // The callbacks stay with the engine after this object dies. They test this weak token, which
    // expires with alive_, before they use `this`. The source is captured by reference, so it must
    // outlive its use here.
    const std::weak_ptr<bool> alive = alive_;
    engine_.on_input([this, alive, &source] {
        if (!alive.expired()) handle_input(source);
    });
    engine_.on_draw([this, alive] {
        if (!alive.expired()) draw();
    });
}

const ui_frame& ui_system::lay_out() {
    frame_.build(engine_);
    return frame_;
}

void ui_system::handle_input(input& source) {
    // Hit tests need this frame's places; without touches the drawing's layout is enough.
    if (!source.touches().empty() || dispatch_.holds_touches()) {
        lay_out();
        dispatch_.dispatch(frame_, source.touches(), [&source](int id) { source.take_touch(id); });
    }
    // Typing is passed on in every frame, also when no touch made a layout necessary.
    std::vector<key> pressed;
    for (key k : editing_keys) {
        if (source.key_pressed(k)) pressed.push_back(k);
    }
    dispatch_.type(source.text_input(), pressed);
}

void ui_system::draw() {
    graphics* g = graphics::of(engine_);
    if (!g || !g->drawing()) return;
    for (overlay_batch& b : build_overlay()) g->submit_overlay(std::move(b));
}

std::vector<overlay_batch> ui_system::build_overlay() {
    lay_out();
    return paint();
}

std::vector<overlay_batch> ui_system::paint() {
    // A full atlas starts afresh between frames, never halfway through one.
    if (atlas_.full()) atlas_.clear();
    // The font may be null here after a failed load; the constructor has logged it.
    ui_painter painter{mesh_, font_.get(), &atlas_};
    for (const ui_node& n : frame_.nodes()) {
        if (!n.drawn) continue;
        vec4 color = n.drawn->color() * n.drawn->tint();
        color.a *= n.alpha;
        mesh_.set_placement(n.to_screen, n.clip);
        n.drawn->build(painter, n.rect, color);
    }
    // Building widgets can add glyphs, so the atlas is published only after the last one.
    atlas_.publish();
    return mesh_.take();
}

bool ui_system::inject(const std::vector<touch>& sequence) {
    bool taken = false;
    for (const touch& t : sequence) {
        // An earlier touch of the sequence may have moved or hidden widgets, so each one meets a
        // new layout.
        lay_out();
        dispatch_.feed(frame_, std::span<const touch>(&t, 1), [&taken](int) { taken = true; });
    }
    return taken;
}

bool ui_system::tap_at(vec2 screen) {
    return inject({scripted(screen, touch_phase::began), scripted(screen, touch_phase::ended)});
}

bool ui_system::tap(const scene_object& o) {
    lay_out();
    const ui_node* n = frame_.node_of(o);
    if (!n) {
        log_warning("ui: cannot tap \"" + o.name() + "\": it is not an active UI object");
        return false;
    }
    // n points into frame_, which the tap rebuilds; the screen point is worked out from it first.
    return tap_at(vec2(n->to_screen * vec4(n->rect.center(), 0.0f, 1.0f)));
}

bool ui_system::tap(std::string_view path) {
    const scene_object* o = find_by_path(engine_, path);
    if (!o) {
        log_warning("ui: nothing to tap at \"" + std::string(path) + "\"");
        return false;
    }
    return tap(*o);
}

scene_object* find_by_path(const engine& e, std::string_view path) {
    // "Canvas/panel/button" splits into "Canvas" and "panel/button". Without a slash the whole
    // text is the object's name.
    const std::size_t slash = path.find('/');
    scene_object* first = e.find_object(path.substr(0, slash));
    if (!first || slash == std::string_view::npos) return first;
    return first->find_child(path.substr(slash + 1));
}

}  // namespace plat
