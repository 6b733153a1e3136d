#include "platform/render/gl/gl_timer.h"

namespace plat::gl {

frame_timer::frame_timer()
    : available_(epoxy_gl_version() >= 33 || epoxy_has_gl_extension("GL_ARB_timer_query")) {
    if (available_) glGenQueries(depth, queries_.data());
}

frame_timer::~frame_timer() {
    if (available_) glDeleteQueries(depth, queries_.data());
}

void frame_timer::begin() {
    if (!available_ || running_) return;
    collect();
    if (pending_[next_]) return;  // the oldest answer is not in yet: skip this frame
    glBeginQuery(GL_TIME_ELAPSED, queries_[next_]);
    running_ = true;
}

void frame_timer::end() {
    if (!running_) return;
    glEndQuery(GL_TIME_ELAPSED);
    pending_[next_] = true;
    next_ = (next_ + 1) % depth;
    running_ = false;
}

void frame_timer::collect() {
    for (int i = 0; i < depth; ++i) {
        const int slot = (next_ + i) % depth;
        if (!pending_[slot]) continue;
        GLint ready = 0;
        glGetQueryObjectiv(queries_[slot], GL_QUERY_RESULT_AVAILABLE, &ready);
        if (!ready) continue;
        GLuint64 nanoseconds = 0;
        glGetQueryObjectui64v(queries_[slot], GL_QUERY_RESULT, &nanoseconds);
        last_ms_ = static_cast<double>(nanoseconds) / 1.0e6;
        pending_[slot] = false;
    }
}

}  // namespace plat::gl
