/*
 * Connects a component to its object's engine, through which its routines start; calls that need
 * an engine check for one first.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"

#include <stdexcept>
#include <utility>

namespace plat {

plat::transform& component::transform() const { return object_->transform(); }

plat::engine& component::engine() const {
    if (!object_ || !object_->engine()) {
        throw std::logic_error("a component of an object template has no engine");
    }
    return *object_->engine();
}

routine_handle component::start_routine(routine r) {
    if (!object_ || !object_->engine()) {
        log_error("a component of an object template cannot start routines");
        return {};
    }
    return object_->engine()->start_owned_routine(std::move(r), *this);
}

// Wraps the task as a routine, so it follows the same ownership and template check.
routine_handle component::start_task(task<> t) { return start_routine(routine_of(std::move(t))); }

void component::stop_all_routines() {
    // Moved out first, so a change to routines_ while a routine stops cannot disturb the loop.
    auto running = std::move(routines_);
    routines_.clear();
    for (auto& h : running) h.stop();
}

// A component without an object gives an empty pointer, which reads as expired.
std::weak_ptr<const void> component::life() const {
    return object_ ? object_->life() : std::weak_ptr<const void>();
}

}  // namespace plat
