/*
 * Steps the view's resolution scale down and samples frame timings, one step or sample per call.
 * Scales reach the graphics through resize_buffers, which does nothing without graphics, and
 * results go through note to both the log and the kept record.
 */
#include "battle/render/tools/DynamicResolutionTest.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/graphics.h"

#include <algorithm>
#include <charconv>

namespace tools {

namespace {

std::string shortest(float value) {
    char digits[64];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, written.ptr);
}

std::string milliseconds(double value) {
    char digits[64];
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 3);
    return std::string(digits, written.ptr);
}

}  // namespace

// Sets only the view; resolutionScale keeps its own value, so with the defaults the first Updateno
// goes from 1.0 to about 0.9.
void DynamicResolutionTest::start() { resize_buffers(minResolutionScale); }

void DynamicResolutionTest::Updateno() {
    // The minimum applies to width and height separately, so one can go on shrinking after the
    // other has stopped.
    const plat::vec2 lowered = glm::max(resolutionScale - scaleIncrement, minResolutionScale);
    if (lowered == resolutionScale) return;
    resolutionScale = lowered;
    resize_buffers(resolutionScale);
    note(shortest(resolutionScale.x) + " " + shortest(resolutionScale.y));
}

void DynamicResolutionTest::DetermineResolution() {
    ++frameCount_;
    if (frameCount_ <= 2) return;
    const plat::graphics* g = plat::graphics::of(engine());
    const plat::frame_timing latest = g ? g->last_frame_timing() : plat::frame_timing{};
    // Rotating through reverse iterators moves each timing one place back and brings the oldest to
    // the front, where the newest then overwrites it.
    std::rotate(frameTimings.rbegin(), frameTimings.rbegin() + 1, frameTimings.rend());
    frameTimings.front() = latest;
    // The sample is already stored at this point, but gpuFrameTime and cpuFrameTime keep their
    // earlier values.
    if (!latest.gpu_ms) {
        note("Skipping frame " + std::to_string(frameCount_) + ", didn't get enough frame timings.");
        return;
    }
    gpuFrameTime = *latest.gpu_ms;
    cpuFrameTime = latest.cpu_ms;
    note(milliseconds(gpuFrameTime) + " " + milliseconds(cpuFrameTime));
}

void DynamicResolutionTest::resize_buffers(plat::vec2 scale) {
    if (plat::graphics* g = plat::graphics::of(engine())) g->set_resolution_scale(scale);
}

void DynamicResolutionTest::note(std::string line) {
    // Logged before the move, which gives the text away to the record.
    plat::log_info(line);
    registro_.push_back(std::move(line));
}

}  // namespace tools
