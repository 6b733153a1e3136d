#pragma once

#include "platform/core/math.h"
#include "platform/render/overlay.h"
#include "platform/ui/rect_transform.h"

#include <optional>
#include <vector>

namespace plat {

class engine;
class graphic;
class scene_object;

// One active UI object as the frame laid it out.
struct ui_node {
    scene_object* object = nullptr;
    ui_rect rect;  // in its own frame
    mat4 to_screen{1.0f};
    std::optional<pixel_rect> clip;
    float alpha = 1.0f;  // of its canvas groups
    graphic* drawn = nullptr;
};

// The UI of an engine as one frame sees it: every active UI object of its canvases, in
// drawing order, each placed in its parent's rectangle.
class ui_frame {
public:
    // Lays the canvases out on the current screen and lists their objects.
    void build(const engine& e);

    const std::vector<ui_node>& nodes() const { return nodes_; }
    // The topmost touch target at a screen point that is still active; nullptr for none.
    const ui_node* hit(vec2 screen) const;
    // The node of an object laid out this frame; nullptr for none.
    const ui_node* node_of(const scene_object& o) const;

private:
    struct placement {
        ui_rect parent_rect;
        mat4 parent_to_screen;
        std::optional<pixel_rect> clip;
        float alpha;
    };
    void visit(scene_object& o, rect_transform& rt, const placement& from, bool is_root);

    std::vector<ui_node> nodes_;
};

}  // namespace plat
