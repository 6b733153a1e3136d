#pragma once

#include "platform/render/overlay.h"
#include "platform/ui/font.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/pointer_dispatch.h"
#include "platform/ui/ui_frame.h"
#include "platform/ui/ui_mesh.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class engine;
class input;
class scene_object;

struct ui_settings {
    std::string font_path = default_font_path;
    int atlas_size = 1024;
};

// The UI of one engine: each frame it lays the canvases out, hands the frame's touches
// and typing to the widgets (at the loop's input step, before any update) and draws the
// widgets through the engine's graphics overlay (at the drawing point). Without
// graphics (or without a GPU) it lays out and dispatches the same, so tests can tap
// widgets by name and read what they show.
class ui_system {
public:
    explicit ui_system(engine& e, ui_settings settings = {});
    ~ui_system();
    ui_system(const ui_system&) = delete;
    ui_system& operator=(const ui_system&) = delete;

    // Hooks the system into the engine's input step, reading `source` there, and into its
    // draw steps, which submit before the graphics draw the frame.
    void attach(input& source);

    // The input step: lays out, then dispatches the sampled touches and typing.
    void handle_input(input& source);
    // The draw step: lays out and submits the overlay to the engine's graphics.
    void draw();

    // Lays out the canvases as they stand.
    const ui_frame& lay_out();
    // The frame's overlay batches, built from a fresh layout.
    std::vector<overlay_batch> build_overlay();

    // Taps at a screen point, or the middle of an object, as a touch would: whatever
    // covers the point gets the touch. False when no widget took it.
    bool tap_at(vec2 screen);
    bool tap(const scene_object& o);
    // "Canvas/panel/button": the first segment names an object, the rest a child path.
    bool tap(std::string_view path);
    glyph_atlas& atlas() { return atlas_; }

private:
    std::vector<overlay_batch> paint();
    bool inject(const std::vector<touch>& sequence);

    engine& engine_;
    std::shared_ptr<font> font_;
    glyph_atlas atlas_;
    ui_frame frame_;
    ui_mesh mesh_;
    pointer_dispatch dispatch_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The object at "name/child/path": the first segment found by name among the active
// objects, the rest a child path below it; nullptr for none.
scene_object* find_by_path(const engine& e, std::string_view path);

}  // namespace plat
