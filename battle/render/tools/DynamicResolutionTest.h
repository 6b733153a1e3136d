#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/frame_timing.h"

#include <array>
#include <string>
#include <vector>

namespace tools {

// Development tool: shrinks the 3-D view's resolution and reads the frame timings. It
// shrinks the view to a tenth from its start, so only its tool command may put it in a
// scene, never a play scene.
class DynamicResolutionTest : public plat::component {
public:
    plat::vec2 minResolutionScale{0.1f, 0.1f};
    plat::vec2 scaleIncrement{0.1f, 0.1f};
    plat::vec2 resolutionScale{1.0f, 1.0f};  // width and height
    std::array<plat::frame_timing, 3> frameTimings;
    double gpuFrameTime = 0.0;
    double cpuFrameTime = 0.0;

    // Lowers each scale by its increment, not below its minimum; when either changed the
    // view takes the new scales and they are logged, "width height".
    void Updateno();
    // From its third call on, takes the last frame's timing and logs "gpu cpu" in
    // milliseconds, or that the frame is skipped while the GPU time has not come in.
    void DetermineResolution();

    // What it logged, in order.
    const std::vector<std::string>& registro() const { return registro_; }

protected:
    // The view at the minimum scales.
    void start() override;

private:
    void resize_buffers(plat::vec2 scale);
    void note(std::string line);

    int frameCount_ = 0;
    std::vector<std::string> registro_;
};

}  // namespace tools
