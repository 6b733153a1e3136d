#pragma once

#include "platform/core/routine.h"
#include "platform/core/task.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace plat {

class engine;
class object_copies;
class scene_object;
class transform;

// Behaviour attached to a scene object. The loop calls awake once when the object is
// first active (after the scene builder or instantiate has set every field), start
// before the first step the component takes part in, then fixed_update, update and
// late_update while it is enabled and its object active, and on_destroy when its
// object is destroyed. Each later time its object turns active again, on_activate runs
// (so an effect can restart by a hide and a show). Routines and tasks it starts end with
// its object.
class component {
public:
    virtual ~component() = default;

    scene_object& object() const { return *object_; }
    plat::transform& transform() const;
    // The engine of the object; throws std::logic_error on an object template.
    plat::engine& engine() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled) { enabled_ = enabled; }
    bool is_awake() const { return awake_; }
    bool has_started() const { return started_; }

    routine_handle start_routine(routine r);
    // Runs the task on a routine of this component; a failure is logged.
    routine_handle start_task(task<> t);
    void stop_all_routines();

    std::weak_ptr<const void> life() const;

    // A copy for instantiate; nullptr when the component cannot be copied.
    virtual std::unique_ptr<component> clone() const { return nullptr; }

protected:
    component() = default;
    // A copy takes the fields and the enabled flag, nothing of the original's life.
    component(const component& other) : enabled_(other.enabled_) {}
    component& operator=(const component&) = delete;

    virtual void awake() {}
    virtual void start() {}
    virtual void fixed_update() {}
    virtual void update() {}
    virtual void late_update() {}
    virtual void on_activate() {}
    virtual void on_destroy() {}
    // Runs on a copy made by instantiate once the whole tree is copied, before awake.
    virtual void on_copied(const object_copies&) {}

private:
    friend class engine;
    friend class scene_object;

    scene_object* object_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    std::size_t registry_slot_ = 0;
    std::vector<routine_handle> routines_;
};

// Base for components that instantiate may copy: the copy is made by Derived's copy
// constructor. Handles in the copied fields still point at what the original's did,
// until on_copied moves them to the copies.
template <class Derived>
class copyable_component : public component {
public:
    std::unique_ptr<component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace plat
