#pragma once

#include <epoxy/gl.h>

#include <array>
#include <optional>

namespace plat::gl {

// GPU time of frames from timestamps taken on the GPU at a frame's start and end, read
// a few frames late so nothing waits. (Mesa's llvmpipe gives wrong elapsed-time queries
// now and then; its timestamps are sound.)
class frame_timer {
public:
    frame_timer();
    ~frame_timer();
    frame_timer(const frame_timer&) = delete;
    frame_timer& operator=(const frame_timer&) = delete;

    void begin();
    void end();
    std::optional<double> last_ms() const { return last_ms_; }

private:
    void collect();

    static constexpr int depth = 3;
    bool available_;
    std::array<GLuint, depth> starts_{};
    std::array<GLuint, depth> ends_{};
    std::array<bool, depth> pending_{};
    int next_ = 0;
    bool running_ = false;
    std::optional<double> last_ms_;
};

}  // namespace plat::gl
