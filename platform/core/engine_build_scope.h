#pragma once

#include "platform/core/engine.h"

namespace plat {

// While a scene builder or instantiate runs, awake waits, so that it sees every field
// the builder sets and every object of the tree. The outermost scope runs the awakes.
class engine::build_scope {
public:
    explicit build_scope(engine& e) : engine_(e) { ++engine_.build_depth_; }
    ~build_scope() {
        if (--engine_.build_depth_ == 0) engine_.run_awake_queue();
    }
    build_scope(const build_scope&) = delete;
    build_scope& operator=(const build_scope&) = delete;

private:
    engine& engine_;
};

}  // namespace plat
