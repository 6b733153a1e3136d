#pragma once

#include "platform/content/content_registry.h"
#include "platform/core/clock.h"
#include "platform/core/game_time.h"
#include "platform/core/handle.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/math.h"
#include "platform/core/object_copies.h"
#include "platform/core/pending.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/core/scheduler.h"
#include "platform/core/task.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class load_mode {
    single,    // replaces every loaded scene; objects kept across loads stay
    additive,  // adds to the loaded scenes
};

// Why a scene load or unload failed.
class scene_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The engine's world and main loop, all on one thread. A frame runs: scene loads and
// unloads, input, as many fixed steps as game time asks, update, routines (after the
// queued completions), late update, drawing (the draw steps, then the render steps),
// end-of-frame routines. Destruction takes effect between these steps, never inside one.
class engine {
public:
    explicit engine(std::unique_ptr<plat::clock> source = std::make_unique<steady_clock>(),
                    time_settings settings = {});
    ~engine();
    engine(const engine&) = delete;
    engine& operator=(const engine&) = delete;

    void run_frame();
    // Steps the loop calls at its input and drawing points. At the drawing point every
    // draw step (what submits to the frame) runs before any render step (what draws it),
    // whichever was added first, so nothing submitted for a frame shows a frame late.
    void on_input(std::function<void()> step) { input_steps_.push_back(std::move(step)); }
    void on_draw(std::function<void()> step) { draw_steps_.push_back(std::move(step)); }
    void on_render(std::function<void()> step) { render_steps_.push_back(std::move(step)); }

    game_time& time() { return time_; }
    const game_time& time() const { return time_; }
    main_thread_queue& main_thread() { return queue_; }
    content_registry& content() { return content_; }

    // Routines without an owner run until they end or are stopped.
    routine_handle start_routine(routine r);
    routine_handle start_task(task<> t);
    std::size_t routine_count() const { return scheduler_.routine_count(); }

    // Objects.
    scene_object& create_object(std::string name);
    // The first object of that name in load order, depth first; active ones only unless
    // asked otherwise.
    scene_object* find_object(std::string_view name, bool include_inactive = false) const;
    // A copy of the tree with copies of its components, named after the original plus
    // "(Clone)". Under a parent it keeps the original's local placement; without one it
    // becomes a root of the active scene at the original's world placement.
    scene_object& instantiate(const scene_object& original, scene_object* parent = nullptr);
    scene_object& instantiate(const scene_object& original, vec3 position, quat rotation,
                              scene_object* parent = nullptr);
    // Destroys the object and its tree at the next safe point of the frame, or at the
    // first one at least `delay_seconds` of game time later. Destroying twice is harmless.
    void destroy(scene_object& object, double delay_seconds = 0.0);
    // Moves the object (as a root) into the scene that no load replaces.
    void keep_across_loads(scene_object& object);

    // Scenes. A builder is registered per built-in index or per content key.
    void register_scene(int build_index, std::string name, scene_builder builder);
    void register_scene(std::string key, scene_builder builder);
    // Loads and unloads happen at the start of the next frame, in the order asked.
    pending<scene_handle> load_scene(int build_index, load_mode mode = load_mode::single);
    pending<scene_handle> load_scene(std::string key, load_mode mode = load_mode::single);
    pending<void> unload_scene(scene_handle target);

    scene* active_scene() const { return active_scene_; }
    void set_active_scene(scene& target);
    // The loaded scenes, in load order; the scene of objects kept across loads is apart.
    std::size_t scene_count() const { return scenes_.size(); }
    scene& scene_at(std::size_t index) const { return *scenes_.at(index); }
    scene& persistent_scene() const { return *persistent_; }

private:
    friend class scene_object;
    friend class component;

    struct scene_entry {
        std::string name;
        int build_index;
        scene_builder builder;
    };
    struct scene_request {
        bool unload = false;
        const scene_entry* entry = nullptr;
        load_mode mode = load_mode::single;
        scene_handle target;
        std::optional<completion<scene_handle>> loaded;
        std::optional<completion<void>> unloaded;
    };
    struct delayed_destroy {
        handle<scene_object> target;
        microseconds due;
    };
    class build_scope;

    // Components.
    void register_component(component& c);
    void unregister_component(component& c);
    void awaken_or_queue(component& c);
    void awaken(component& c);
    // Wakes the tree's sleeping components and tells the awake ones they are active again.
    void awaken_tree(scene_object& root);
    void run_awake_queue();
    void run_pending_starts();
    void run_step(void (component::*step)(), const char* what);
    void call_guarded(component& c, void (component::*step)(), const char* what);
    void run_hooks(const std::vector<std::function<void()>>& hooks, const char* what);
    routine_handle start_owned_routine(routine r, component& owner);

    // Objects.
    std::unique_ptr<scene_object> copy_tree(const scene_object& original, object_copies& copies) const;
    void tell_copies(scene_object& root, const object_copies& copies);
    void adopt_tree(scene_object& root, scene& into);
    void register_tree(scene_object& root, scene& into);
    std::unique_ptr<scene_object> take_from_owner(scene_object& object);
    void flush_destroyed();
    void destroy_now(scene_object& object);
    void stop_routines_of_tree(scene_object& root);
    void call_on_destroy(scene_object& root);
    void release_tree(scene_object& root);
    void compact_components();

    // Scenes.
    pending<scene_handle> queue_load(const scene_entry* entry, const std::string& wanted,
                                     load_mode mode);
    void run_scene_requests();
    void run_load(scene_request& request);
    void run_unload(scene_request& request);
    scene& add_scene(std::string name, int build_index);
    void remove_scene(scene& target);

    std::unique_ptr<plat::clock> clock_;
    game_time time_;
    main_thread_queue queue_;
    scheduler scheduler_;
    content_registry content_;

    std::vector<std::function<void()>> input_steps_;
    std::vector<std::function<void()>> draw_steps_;
    std::vector<std::function<void()>> render_steps_;

    std::vector<component*> components_;
    std::size_t removed_components_ = 0;
    std::vector<handle<component>> awake_queue_;
    std::vector<handle<component>> start_queue_;
    int build_depth_ = 0;

    std::vector<handle<scene_object>> destroy_queue_;
    std::vector<delayed_destroy> delayed_destroys_;

    std::map<int, scene_entry> builtin_scenes_;
    std::map<std::string, scene_entry, std::less<>> content_scenes_;
    std::vector<scene_request> scene_requests_;
    std::vector<std::unique_ptr<scene>> scenes_;
    std::unique_ptr<scene> persistent_;
    scene* active_scene_ = nullptr;
};

}  // namespace plat
