#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/render_backend.h"

#include <cstddef>
#include <vector>

namespace plat {

// What one frame drew: the camera passes in order, every draw, primitive draw and line
// strip tagged with the pass it belongs to, and the overlay batches.
struct recorded_frame {
    std::vector<camera_pass> passes;
    draw_list draws;
    std::vector<int> draw_pass;  // per draw, the index into passes
    std::vector<primitive_draw> primitives;
    std::vector<int> primitives_pass;
    std::vector<line_strip_draw> line_strips;
    std::vector<int> line_strip_pass;
    std::vector<overlay_batch> overlay;

    void clear();
};

// The headless backend: draws nothing and records each frame, so tests and batch runs
// can check what a frame drew.
class recording_backend : public render_backend {
public:
    void begin_frame(int width, int height) override;
    void begin_pass(const camera_pass& pass) override;
    void draw(const draw_item& item) override;
    void draw_primitives(const primitive_draw& draw) override;
    void draw_line_strip(const line_strip_draw& strip) override;
    void end_pass() override {}
    void draw_overlay(std::span<const overlay_batch> batches) override;
    void end_frame() override;

    // The last finished frame, and the one being drawn.
    const recorded_frame& last_frame() const { return frames_[finished_]; }
    const recorded_frame& current_frame() const { return frames_[1 - finished_]; }
    std::size_t frame_count() const { return frame_count_; }

private:
    recorded_frame& building() { return frames_[1 - finished_]; }

    recorded_frame frames_[2];
    int finished_ = 0;
    std::size_t frame_count_ = 0;
};

}  // namespace plat
