/*
 * Builds the open list as scene objects under the outermost canvas and destroys them on closing. A
 * click toggles between open and close; open finds the canvas and hands it to build_list, which
 * makes a blocker over the whole canvas, then the list with one button per option. Those buttons
 * come back through a handle to set_value and close. Listeners are called from set_value alone,
 * which set_options uses when the value has to move.
 */
#include "platform/ui/dropdown.h"

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <algorithm>

namespace plat {

namespace {

constexpr vec4 list_color{1.0f, 1.0f, 1.0f, 1.0f};
constexpr vec4 chosen_color{0.8f, 0.87f, 1.0f, 1.0f};
constexpr vec4 option_text_color{0.2f, 0.2f, 0.2f, 1.0f};
constexpr float option_padding = 10.0f;

// Deactivates the object before asking the engine to destroy it, so it is hidden whenever the
// destruction is carried out. Clearing the handle lets close run again without effect.
void hide_and_destroy(handle<scene_object>& h) {
    if (scene_object* o = h.get()) {
        o->set_active(false);
        if (o->engine()) o->engine()->destroy(*o);
    }
    h = {};
}

}  // namespace

std::unique_ptr<component> dropdown::clone() const {
    auto copy = std::make_unique<dropdown>(*this);
    // The copied handles point at the original's open list; left in place, closing or destroying
    // the copy would take that list away.
    copy->blocker_ = {};
    copy->list_ = {};
    return copy;
}

void dropdown::set_options(std::vector<std::string> options) {
    options_ = std::move(options);
    // The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs. With value
    // 4 and three new options, kept is 2 and the listeners hear of it.
    const int kept = std::clamp(value_, 0, std::max(static_cast<int>(options_.size()) - 1, 0));
    if (kept != value_) {
        set_value(kept);
    } else {
        // The index stands, but the text at that index may be new. Listeners are not called.
        show_caption();
    }
}

void dropdown::set_value(int index) {
    const int clamped = std::clamp(index, 0, std::max(static_cast<int>(options_.size()) - 1, 0));
    if (clamped == value_) return;
    value_ = clamped;
    // Caption and value are both up to date before the listeners run, so a handler reads the new
    // state.
    show_caption();
    changed_.call(value_);
}

void dropdown::awake() {
    selectable::awake();
    show_caption();
}

void dropdown::click(const pointer_event&) {
    if (!interactable()) return;
    if (is_open()) {
        close();
    } else {
        open();
    }
}

void dropdown::open() {
    if (is_open() || options_.empty() || !object().engine()) return;
    if (scene_object* root = canvas_root()) build_list(*root);
}

void dropdown::close() {
    hide_and_destroy(blocker_);
    hide_and_destroy(list_);
}

// Keeps climbing after the first canvas it meets, so the last one found is the outermost.
scene_object* dropdown::canvas_root() const {
    scene_object* root = nullptr;
    for (scene_object* o = &object(); o; o = o->parent()) {
        if (o->get_component<canvas>()) root = o;
    }
    return root;
}

void dropdown::build_list(scene_object& root) {
    const auto* own = object().get_component<rect_transform>();
    const auto* root_rect = root.get_component<rect_transform>();
    if (!own || !root_rect) return;
    // The click handlers keep a handle rather than a pointer, so they can tell when the dropdown
    // is gone.
    const handle<dropdown> self(*this);

    // The dropdown's box in the canvas's frame.
    const ui_rect r = own->rect();
    const vec3 low = root.transform().inverse_transform_point(transform().transform_point(vec3(r.min, 0.0f)));
    const vec3 high = root.transform().inverse_transform_point(transform().transform_point(vec3(r.max, 0.0f)));
    // Every option is as tall as the dropdown itself. A box from y -20 to 20 with five options
    // needs 200 units, so it opens below if the canvas reaches down to -220 or further.
    const float item_height = high.y - low.y;
    const float list_height = item_height * static_cast<float>(options_.size());
    // Below the dropdown, or above it when the canvas ends first.
    const bool below = low.y - list_height >= root_rect->rect().min.y;

    scene_object& blocker = root.create_child("Blocker");
    auto& blocker_rect = blocker.add_component<rect_transform>();
    blocker_rect.set_anchors({0.0f, 0.0f}, {1.0f, 1.0f});
    blocker_rect.set_size_delta({0.0f, 0.0f});
    // Alpha 0 keeps the blocker invisible, while its image gives touches beside the list something
    // to land on.
    blocker.add_component<image>().set_color({0.0f, 0.0f, 0.0f, 0.0f});
    blocker.add_component<button>().add_click_listener([self](scene_object&) {
        if (self) self->close();
    });
    blocker_ = blocker;

    scene_object& list = root.create_child("Dropdown List");
    auto& list_rect = list.add_component<rect_transform>();
    // The pivot is the corner that meets the dropdown: top left when opening below, bottom left
    // when opening above. The list thus grows away from the box.
    list_rect.set_pivot({0.0f, below ? 1.0f : 0.0f});
    list_rect.set_size_delta({high.x - low.x, list_height});
    list_rect.set_anchored_position({low.x, below ? low.y : high.y});
    list.add_component<image>().set_color(list_color);
    list_ = list;

    const auto* caption = object().find_child(caption_path);
    const auto* caption_text = caption ? caption->get_component<plat::text>() : nullptr;
    for (std::size_t i = 0; i < options_.size(); ++i) {
        scene_object& item = list.create_child("Item " + std::to_string(i));
        auto& item_rect = item.add_component<rect_transform>();
        // Items hang from the list's top edge and stretch across its width. With a height of 40,
        // item 2 sits at -80.
        item_rect.set_anchors({0.0f, 1.0f}, {1.0f, 1.0f});
        item_rect.set_pivot({0.5f, 1.0f});
        item_rect.set_size_delta({0.0f, item_height});
        item_rect.set_anchored_position({0.0f, -item_height * static_cast<float>(i)});
        item.add_component<image>().set_color(static_cast<int>(i) == value_ ? chosen_color : list_color);
        const int index = static_cast<int>(i);
        item.add_component<button>().add_click_listener([self, index](scene_object&) {
            if (!self) return;
            self->set_value(index);
            self->close();
        });

        scene_object& label = item.create_child("Item Label");
        auto& label_rect = label.add_component<rect_transform>();
        label_rect.set_anchors({0.0f, 0.0f}, {1.0f, 1.0f});
        label_rect.set_size_delta({0.0f, 0.0f});
        label_rect.set_offset_min({option_padding, 0.0f});
        label_rect.set_offset_max({-option_padding, 0.0f});
        auto& label_text = label.add_component<plat::text>();
        label_text.set_content(options_[i]);
        label_text.set_alignment(text_alignment::middle_left);
        label_text.set_color(option_text_color);
        // Otherwise the label would cover the item's image as a touch target.
        label_text.set_raycast_target(false);
        if (caption_text) label_text.set_font_size(caption_text->font_size());
    }
}

// A missing caption child or text component is accepted. The index is in range because both
// setters clamp the value before this runs.
void dropdown::show_caption() {
    scene_object* caption = object().find_child(caption_path);
    auto* shown = caption ? caption->get_component<plat::text>() : nullptr;
    if (shown) shown->set_content(options_.empty() ? std::string() : options_[value_]);
}

}  // namespace plat
