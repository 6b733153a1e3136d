/*
 * Measures GPU frame time with pairs of timestamp queries in a ring of three slots. begin reads
 * finished answers and stamps the start, end stamps the finish and moves on. Without timer queries
 * nothing runs and last_ms stays empty.
 */
#include "platform/render/gl/gl_timer.h"

namespace plat::gl {

frame_timer::frame_timer()
    : available_(epoxy_gl_version() >= 33 || epoxy_has_gl_extension("GL_ARB_timer_query")) {
    if (!available_) return;
    glGenQueries(depth, starts_.data());
    glGenQueries(depth, ends_.data());
}

frame_timer::~frame_timer() {
    if (!available_) return;
    glDeleteQueries(depth, starts_.data());
    glDeleteQueries(depth, ends_.data());
}

// When this returns early, running_ stays false, so the matching end does nothing.
void frame_timer::begin() {
    if (!available_ || running_) return;
    collect();
    if (pending_[next_]) return;  // the oldest answer is not in yet: skip this frame
    glQueryCounter(starts_[next_], GL_TIMESTAMP);
    running_ = true;
}

void frame_timer::end() {
    if (!running_) return;
    glQueryCounter(ends_[next_], GL_TIMESTAMP);
    pending_[next_] = true;
    next_ = (next_ + 1) % depth;
    running_ = false;
}

// Starts at the oldest slot, so the newest finished frame is written last: with next_ = 1 the
// order is 1, 2, 0. Nanoseconds become milliseconds, 2500000 giving 2.5.
void frame_timer::collect() {
    for (int i = 0; i < depth; ++i) {
        const int slot = (next_ + i) % depth;
        if (!pending_[slot]) continue;
        GLint ready = 0;
        glGetQueryObjectiv(ends_[slot], GL_QUERY_RESULT_AVAILABLE, &ready);
        if (!ready) continue;
        GLuint64 start = 0;
        GLuint64 end = 0;
        glGetQueryObjectui64v(starts_[slot], GL_QUERY_RESULT, &start);
        glGetQueryObjectui64v(ends_[slot], GL_QUERY_RESULT, &end);
        last_ms_ = end >= start ? static_cast<double>(end - start) / 1.0e6 : 0.0;
        pending_[slot] = false;
    }
}

}  // namespace plat::gl
