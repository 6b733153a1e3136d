/*
 * Drives the frame and the life of components. run_frame advances the clock, then alternates user
 * code with flush_destroyed, so objects asked to die go between steps. A component passes from
 * register_component through awaken into the start queue, and run_pending_starts admits it to the
 * update steps. run_step walks the component list by index, so removal leaves a null slot that
 * compact_components closes later. A std::exception from a component callback or a hook is logged
 * and the frame goes on.
 */
#include "platform/core/engine.h"

#include "platform/core/engine_build_scope.h"
#include "platform/core/log.h"

#include <exception>
#include <string>
#include <utility>

namespace plat {

// A null source falls back to a steady_clock. The class declares clock_ before time_, so the clock
// exists when time_ is built from it; keep that order.
engine::engine(std::unique_ptr<plat::clock> source, time_settings settings)
    : clock_(source ? std::move(source) : std::make_unique<steady_clock>()),
      time_(*clock_, settings),
      scheduler_(time_),
      content_(queue_) {
    // Held outside scenes_, so a single load, which empties that list, leaves it alone.
    persistent_.reset(new scene(*this, "persistent", -1));
    active_scene_ = &add_scene("empty", -1);
}

engine::~engine() {
    // Every object gets its on_destroy, as when its scene unloads.
    while (!scenes_.empty()) remove_scene(*scenes_.back());
    while (persistent_->root_count() > 0) destroy_now(persistent_->root(0));
    scheduler_.stop_all();
}

void engine::run_frame() {
    time_.begin_frame();
    run_scene_requests();
    flush_destroyed();

    run_hooks(input_steps_, "input");
    flush_destroyed();

    while (time_.next_fixed_step()) {
        run_pending_starts();
        run_step(&component::fixed_update, "fixed update");
        flush_destroyed();
    }

    run_pending_starts();
    run_step(&component::update, "update");
    flush_destroyed();

    queue_.drain();
    scheduler_.sweep_frame();
    flush_destroyed();

    run_step(&component::late_update, "late update");
    flush_destroyed();

    run_hooks(draw_steps_, "drawing");
    run_hooks(render_steps_, "rendering");

    scheduler_.sweep_end_of_frame();
    flush_destroyed();
}

routine_handle engine::start_routine(routine r) { return scheduler_.start(std::move(r), {}, false); }

routine_handle engine::start_task(task<> t) { return start_routine(routine_of(std::move(t))); }

routine_handle engine::start_owned_routine(routine r, component& owner) {
    // Finished handles are dropped here, so an owner that keeps starting short routines does not
    // pile them up. One that already ended inside start is not recorded either.
    std::erase_if(owner.routines_, [](const routine_handle& h) { return !h.running(); });
    routine_handle h = scheduler_.start(std::move(r), owner.life(), true);
    if (h.running()) owner.routines_.push_back(h);
    return h;
}

void engine::register_component(component& c) {
    c.registry_slot_ = components_.size();
    components_.push_back(&c);
}

void engine::unregister_component(component& c) {
    // The slot must still point back at this component, so a second call, or one for a component
    // that was not registered, changes nothing.
    if (c.registry_slot_ < components_.size() && components_[c.registry_slot_] == &c) {
        components_[c.registry_slot_] = nullptr;
        ++removed_components_;
    }
}

void engine::compact_components() {
    if (removed_components_ == 0) return;
    std::erase(components_, nullptr);
    // Closing the gaps shifts later components down, so the stored slots are rewritten to match:
    // with slot 1 null out of 0 to 3, the components at 2 and 3 move to 1 and 2.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->registry_slot_ = i;
    removed_components_ = 0;
}

void engine::awaken_or_queue(component& c) {
    if (c.awake_ || !c.object_->active_in_hierarchy()) return;
    if (build_depth_ > 0) {
        awake_queue_.emplace_back(c);
    } else {
        awaken(c);
    }
}

void engine::awaken(component& c) {
    if (c.awake_) return;
    // Set before the call, so an awake that reaches its own component again does not run twice. An
    // awake that throws still counts as done, and start is queued all the same.
    c.awake_ = true;
    call_guarded(c, &component::awake, "awake");
    start_queue_.emplace_back(c);
}

void engine::awaken_tree(scene_object& root) {
    if (!root.active_in_hierarchy()) return;
    // Indexes, not iterators: an awake may add components or children.
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        component& c = *root.components_[i];
        if (c.awake_) {
            call_guarded(c, &component::on_activate, "activate");
        } else {
            awaken_or_queue(c);
        }
    }
    for (std::size_t i = 0; i < root.children_.size(); ++i) awaken_tree(*root.children_[i]);
}

void engine::run_awake_queue() {
    // The queue is moved out because an awake may instantiate, which fills and runs the queue
    // again. Entries are checked afresh, since an earlier awake may have deactivated their object.
    auto queued = std::move(awake_queue_);
    awake_queue_.clear();
    for (const auto& h : queued) {
        component* c = h.get();
        if (c && c->object_->active_in_hierarchy()) awaken(*c);
    }
}

void engine::run_pending_starts() {
    auto queued = std::move(start_queue_);
    start_queue_.clear();
    std::vector<handle<component>> waiting;
    for (const auto& h : queued) {
        component* c = h.get();
        if (!c || c->started_) continue;
        if (c->enabled_ && c->object_->active_in_hierarchy()) {
            // Marked before the call, so start runs once even if it throws. Disabled or inactive
            // components stay queued until a later call finds them ready.
            c->started_ = true;
            call_guarded(*c, &component::start, "start");
        } else {
            waiting.push_back(h);
        }
    }
    // Components woken during these starts wait behind the ones still waiting.
    waiting.insert(waiting.end(), start_queue_.begin(), start_queue_.end());
    start_queue_ = std::move(waiting);
}

void engine::run_step(void (component::*step)(), const char* what) {
    // Components added during the step join from the next one; none is removed before
    // the step ends, so the slots stay valid.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        component* c = components_[i];
        // Read at each turn, so a component disabled by an earlier one in this step is skipped at
        // once.
        if (!c || !c->started_ || !c->enabled_ || !c->object_->active_in_hierarchy()) continue;
        call_guarded(*c, step, what);
    }
}

void engine::run_hooks(const std::vector<std::function<void()>>& hooks, const char* what) {
    // By index and on a copy: a step may add another and move the list.
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        const std::function<void()> step = hooks[i];
        try {
            step();
        } catch (const std::exception& e) {
            log_error(std::string(what) + " step failed: " + e.what());
        }
    }
}

void engine::call_guarded(component& c, void (component::*step)(), const char* what) {
    try {
        (c.*step)();
    } catch (const std::exception& e) {
        log_error(std::string(what) + " failed on \"" + c.object().name() + "\": " + e.what());
    } catch (...) {
        log_error(std::string(what) + " failed on \"" + c.object().name() + "\"");
    }
}

}  // namespace plat
