/*
 * Registers scene builders and carries out loads and unloads. The public calls put a request in a
 * list and return a pending result; run_scene_requests works through the list at the start of a
 * frame and settles each result. run_load and run_unload share add_scene and remove_scene, which
 * keep scenes_ and active_scene_ in step.
 */
#include "platform/core/engine.h"

#include "platform/core/engine_build_scope.h"
#include "platform/core/log.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace plat {

namespace {

// The rethrow is what gives access to the exception's type, so the pointer must not be null.
std::string describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace

void engine::register_scene(int build_index, std::string name, scene_builder builder) {
    // Registering an index again replaces its entry in place. Map nodes do not move, so a queued
    // request that points at the entry stays valid and runs the new builder.
    builtin_scenes_.insert_or_assign(build_index,
                                     scene_entry{std::move(name), build_index, std::move(builder)});
}

void engine::register_scene(std::string key, scene_builder builder) {
    // The key is copied into the entry as the scene's name before it is moved into the map.
    scene_entry entry{key, -1, std::move(builder)};
    content_scenes_.insert_or_assign(std::move(key), std::move(entry));
}

pending<scene_handle> engine::load_scene(int build_index, load_mode mode) {
    const auto found = builtin_scenes_.find(build_index);
    // Looked up when the load is asked for, so a scene registered afterwards does not satisfy an
    // earlier request.
    const scene_entry* entry = found == builtin_scenes_.end() ? nullptr : &found->second;
    return queue_load(entry, "built-in scene " + std::to_string(build_index), mode);
}

pending<scene_handle> engine::load_scene(std::string key, load_mode mode) {
    const auto found = content_scenes_.find(key);
    const scene_entry* entry = found == content_scenes_.end() ? nullptr : &found->second;
    return queue_load(entry, "content scene \"" + key + "\"", mode);
}

pending<scene_handle> engine::queue_load(const scene_entry* entry, const std::string& wanted,
                                         load_mode mode) {
    scene_request request;
    request.entry = entry;
    request.mode = mode;
    request.loaded.emplace(queue_);
    // Taken before the request is moved into the list or failed, so both paths return the same
    // result.
    pending<scene_handle> result = request.loaded->result();
    // An unknown scene fails here and is not queued, which lets run_load use the entry without a
    // null check.
    if (!entry) {
        log_warning("no " + wanted + " to load");
        request.loaded->fail(std::make_exception_ptr(scene_error("no " + wanted)));
        return result;
    }
    scene_requests_.push_back(std::move(request));
    return result;
}

pending<void> engine::unload_scene(scene_handle target) {
    scene_request request;
    request.unload = true;
    // Not checked yet, because an earlier request in the list may still remove the scene;
    // run_unload decides.
    request.target = target;
    request.unloaded.emplace(queue_);
    pending<void> result = request.unloaded->result();
    scene_requests_.push_back(std::move(request));
    return result;
}

void engine::set_active_scene(scene& target) {
    // The persistent scene is not in this list, so it cannot become the active one.
    const bool loaded = std::any_of(scenes_.begin(), scenes_.end(),
                                    [&](const auto& s) { return s.get() == &target; });
    if (!loaded) {
        log_warning("set_active_scene: \"" + target.name() + "\" is not a loaded scene");
        return;
    }
    active_scene_ = &target;
}

void engine::run_scene_requests() {
    // Requests made while these run (by an awake, say) wait for the next frame.
    auto requests = std::move(scene_requests_);
    scene_requests_.clear();
    for (auto& request : requests) {
        if (request.unload) {
            run_unload(request);
        } else {
            run_load(request);
        }
    }
}

void engine::run_load(scene_request& request) {
    if (request.mode == load_mode::single) {
        while (!scenes_.empty()) remove_scene(*scenes_.front());
    }
    scene& built = add_scene(request.entry->name, request.entry->build_index);
    // Set before the builder runs, so in single mode objects it creates through the engine go into
    // the new scene. An additive load leaves the active scene as it was, and such objects go
    // there.
    if (request.mode == load_mode::single || !active_scene_) active_scene_ = &built;
    std::string failure;
    {
        build_scope scope(*this);
        try {
            request.entry->builder(built);
        } catch (...) {
            failure = describe(std::current_exception());
            // Still inside the scope, so what was built has not been woken: it goes without
            // on_destroy, and its queued awakes find their handles gone.
            remove_scene(built);
        }
    }
    if (failure.empty()) {
        // The scope has closed by now, so the awakes have run before the load is reported done.
        request.loaded->succeed(scene_handle(built));
        return;
    }
    log_error("scene \"" + request.entry->name + "\" failed to build: " + failure);
    // A failed single load has already removed the old scenes, so an empty one takes their place.
    if (!active_scene_) active_scene_ = &add_scene("empty", -1);
    request.loaded->fail(std::make_exception_ptr(scene_error(failure)));
}

void engine::run_unload(scene_request& request) {
    scene* target = request.target.get();
    std::string failure;
    if (!target) {
        failure = "the scene to unload is not loaded";
    } else if (target == persistent_.get()) {
        // Counted when the request runs: with two scenes loaded and an unload queued for each, the
        // first succeeds and the second fails here.
        failure = "the scene of objects kept across loads cannot be unloaded";
    } else if (scenes_.size() == 1) {
        failure = "the only loaded scene cannot be unloaded";
    }
    if (!failure.empty()) {
        log_warning("unload_scene: " + failure);
        request.unloaded->fail(std::make_exception_ptr(scene_error(failure)));
        return;
    }
    remove_scene(*target);
    request.unloaded->succeed();
}

scene& engine::add_scene(std::string name, int build_index) {
    // Scenes are held by pointer, so references to them and active_scene_ survive growth of the
    // list.
    scenes_.push_back(std::unique_ptr<scene>(new scene(*this, std::move(name), build_index)));
    return *scenes_.back();
}

void engine::remove_scene(scene& target) {
    // on_destroy may create objects in the scene; they go with it.
    while (target.root_count() > 0) destroy_now(target.root(0));
    const auto found = std::find_if(scenes_.begin(), scenes_.end(),
                                    [&](const auto& s) { return s.get() == &target; });
    if (found == scenes_.end()) return;
    // Moved out so that the scene is freed at the end of the function, after active_scene_ has let
    // go of it. With A, B and C loaded and B active, removing B makes A active.
    std::unique_ptr<scene> removed = std::move(*found);
    scenes_.erase(found);
    if (active_scene_ == &target) active_scene_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

}  // namespace plat
