/*
 * Lists the canvases that have woken, fits outermost ones to the screen and puts them in drawing
 * order. A canvas enters the shared list in awake and leaves it in on_destroy or its destructor.
 * The three scale setters go through set_reference, which checks the size, stores it and calls
 * place; place fits the canvas to the screen or, under another canvas, leaves the work to
 * rect_transform. canvases_of filters the shared list for one engine and sorts it by keys made
 * from hierarchy positions.
 */
#include "platform/ui/canvas.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/render/screen.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace plat {

namespace {

// The engine keeps no list of components by kind, so canvases list themselves here.
std::vector<canvas*>& live_canvases() {
    static std::vector<canvas*> list;
    return list;
}

bool has_canvas_above(const scene_object& o) {
    for (const scene_object* p = o.parent(); p; p = p->parent()) {
        if (p->get_component<canvas>()) return true;
    }
    return false;
}

// Place among the parent's children, or among the scene's roots when there is no parent; 0 with
// neither parent nor scene.
std::size_t index_among(const scene_object& o) {
    const scene_object* parent = o.parent();
    if (parent) {
        for (std::size_t i = 0; i < parent->child_count(); ++i) {
            if (&parent->child(i) == &o) return i;
        }
    } else if (const scene* s = o.scene()) {
        for (std::size_t i = 0; i < s->root_count(); ++i) {
            if (&s->root(i) == &o) return i;
        }
    }
    return 0;
}

std::size_t scene_rank(const engine& e, const scene* s) {
    for (std::size_t i = 0; i < e.scene_count(); ++i) {
        if (&e.scene_at(i) == s) return i;
    }
    // Objects kept across loads draw over every loaded scene.
    return e.scene_count();
}

// Sort order, then the scene's place in the load order, then the path from the root.
std::vector<std::size_t> drawing_key(const engine& e, const canvas& c) {
    std::vector<std::size_t> path;
    for (const scene_object* o = &c.object(); o; o = o->parent()) path.push_back(index_among(*o));
    path.push_back(scene_rank(e, c.object().scene()));
    // The path was gathered from the canvas upwards, so reversing puts the scene first: child 2 of
    // root 1 in scene 0 gives {0, 1, 2}, which sorts before {0, 3}.
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

// Erasing a pointer that is not listed does nothing, so running after on_destroy, or without
// awake, is harmless.
canvas::~canvas() { std::erase(live_canvases(), this); }

void canvas::awake() {
    // A second entry would make canvases_of return the same canvas twice.
    if (std::find(live_canvases().begin(), live_canvases().end(), this) == live_canvases().end()) {
        live_canvases().push_back(this);
    }
    rect_transform::awake();
}

void canvas::on_destroy() { std::erase(live_canvases(), this); }

bool canvas::set_scale_factor(float factor) { return set_reference(canvas_scaling::constant, factor); }

bool canvas::set_reference_height(float height) { return set_reference(canvas_scaling::by_screen_height, height); }

bool canvas::set_reference_width(float width) { return set_reference(canvas_scaling::by_screen_width, width); }

bool canvas::set_reference(canvas_scaling scaling, float size) {
    // Zero must never be stored: scale_factor divides by the reference and fit_to_screen by the
    // factor.
    if (!std::isfinite(size) || size <= 0.0f) {
        log_warning("canvas \"" + object().name() + "\": refused the scale " + std::to_string(size));
        return false;
    }
    scaling_ = scaling;
    if (scaling == canvas_scaling::constant) {
        factor_ = size;
    } else {
        reference_size_ = size;
    }
    place();
    return true;
}

// With a reference height of 720, a screen 1080 pixels high gives 1.5.
float canvas::scale_factor() const {
    switch (scaling_) {
        case canvas_scaling::by_screen_height: return static_cast<float>(screen::height()) / reference_size_;
        case canvas_scaling::by_screen_width: return static_cast<float>(screen::width()) / reference_size_;
        default: return factor_;
    }
}

void canvas::place() {
    if (!is_awake()) return;
    if (has_canvas_above(object())) {
        rect_transform::place();
    } else {
        fit_to_screen();
    }
}

// At 1920 x 1080 with factor 1.5 the rectangle is 1280 x 720 units, and the scale of 1.5 spreads
// it back over the whole screen, centred at (960, 540).
void canvas::fit_to_screen() {
    const vec2 screen_size(static_cast<float>(screen::width()), static_cast<float>(screen::height()));
    const float factor = scale_factor();
    become_centred(screen_size / factor);
    transform().set_position(vec3(screen_size * 0.5f, 0.0f));
    transform().set_rotation(identity_rotation());
    transform().set_local_scale(vec3(factor, factor, 1.0f));
}

std::vector<canvas*> canvases_of(const engine& e) {
    std::vector<std::pair<std::vector<std::size_t>, canvas*>> keyed;
    for (canvas* c : live_canvases()) {
        const scene_object& o = c->object();
        if (o.engine() != &e || o.destroy_requested() || !o.active_in_hierarchy() || !c->enabled()) continue;
        if (has_canvas_above(o)) continue;
        keyed.emplace_back(drawing_key(e, *c), c);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second->sort_order() != b.second->sort_order()) return a.second->sort_order() < b.second->sort_order();
        // Vectors compare element by element, and a path that is the start of a longer one comes
        // first.
        return a.first < b.first;
    });
    std::vector<canvas*> out;
    for (const auto& entry : keyed) out.push_back(entry.second);
    return out;
}

}  // namespace plat
