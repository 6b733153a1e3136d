/*
 * Records frames into two buffers that take turns: one is being built while the other holds the
 * last finished frame. Draws are tagged with the latest pass begun, so each pass has to begin
 * before its draws.
 */
#include "platform/render/recording_backend.h"

namespace plat {

void recorded_frame::clear() {
    passes.clear();
    draws.clear();
    draw_pass.clear();
    primitives.clear();
    primitives_pass.clear();
    line_strips.clear();
    line_strip_pass.clear();
    overlay.clear();
}

// Clears only the frame being built. Anything recorded between frames goes into that same buffer
// and is wiped here.
void recording_backend::begin_frame(int, int) { building().clear(); }

void recording_backend::begin_pass(const camera_pass& pass) { building().passes.push_back(pass); }

void recording_backend::draw(const draw_item& item) {
    recorded_frame& f = building();
    f.draws.add(item.drawn, item.sub_mesh, item.params, item.matrices);
    // During the third pass the size is 3 and the tag 2. Before any pass the tag is -1.
    f.draw_pass.push_back(static_cast<int>(f.passes.size()) - 1);
}

void recording_backend::draw_primitives(const primitive_draw& draw) {
    recorded_frame& f = building();
    f.primitives.push_back(draw);
    f.primitives_pass.push_back(static_cast<int>(f.passes.size()) - 1);
}

void recording_backend::draw_line_strip(const line_strip_draw& strip) {
    recorded_frame& f = building();
    f.line_strips.push_back(strip);
    f.line_strip_pass.push_back(static_cast<int>(f.passes.size()) - 1);
}

void recording_backend::draw_overlay(std::span<const overlay_batch> batches) {
    recorded_frame& f = building();
    f.overlay.insert(f.overlay.end(), batches.begin(), batches.end());
}

void recording_backend::end_frame() {
    // Swaps the buffers, 0 to 1 or 1 to 0. A reference from last_frame keeps its contents until
    // the second begin_frame after this.
    finished_ = 1 - finished_;
    ++frame_count_;
}

}  // namespace plat
