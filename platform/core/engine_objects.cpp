/*
 * Copies, finds and destroys objects. A copy is built detached from the engine, told about its
 * counterparts, attached to a parent or scene, and then registered and woken by adopt_tree.
 * Destruction goes the other way: destroy puts a request in a queue, and flush_destroyed hands the
 * targets to destroy_now, which stops routines, calls on_destroy, invalidates handles and frees
 * the tree. Ownership lies with the parent, or with the scene for a root, so moving an object
 * means moving its unique_ptr between those lists.
 */
#include "platform/core/engine.h"

#include "platform/core/engine_build_scope.h"
#include "platform/core/log.h"

#include <cmath>
#include <string>
#include <utility>

namespace plat {

namespace {

// Depth first, a parent before its children. When inactive objects are excluded, an inactive one
// ends the search of its whole branch.
scene_object* find_in_tree(scene_object& root, std::string_view name, bool include_inactive) {
    if (!include_inactive && !root.active_in_hierarchy()) return nullptr;
    if (root.name() == name) return &root;
    for (std::size_t i = 0; i < root.child_count(); ++i) {
        if (auto* found = find_in_tree(root.child(i), name, include_inactive)) return found;
    }
    return nullptr;
}

// Position and rotation are world values, but the scale is written as the local one. The two agree
// for an object without a parent, so use this for roots.
void set_world_placement(scene_object& object, vec3 position, quat rotation, vec3 scale) {
    transform& t = object.transform();
    t.set_position(position);
    t.set_rotation(rotation);
    t.set_local_scale(scale);
}

}  // namespace

scene_object& engine::create_object(std::string name) {
    // remove_scene leaves no active scene when it takes the last one, so a replacement is added
    // here to own the object.
    if (!active_scene_) active_scene_ = &add_scene("empty", -1);
    return active_scene_->create_object(std::move(name));
}

scene_object* engine::find_object(std::string_view name, bool include_inactive) const {
    for (const auto& s : scenes_) {
        for (std::size_t i = 0; i < s->root_count(); ++i) {
            if (auto* found = find_in_tree(s->root(i), name, include_inactive)) return found;
        }
    }
    // Objects kept across loads are searched last, so a match in a loaded scene wins over one of
    // the same name here.
    for (std::size_t i = 0; i < persistent_->root_count(); ++i) {
        if (auto* found = find_in_tree(persistent_->root(i), name, include_inactive)) return found;
    }
    return nullptr;
}

scene_object& engine::instantiate(const scene_object& original, scene_object* parent) {
    if (parent && parent->engine_ != this) {
        log_error("instantiate: the parent is not in this engine's scenes; the copy is a root");
        parent = nullptr;
    }
    build_scope scope(*this);
    object_copies copies;
    std::unique_ptr<scene_object> copy = copy_tree(original, copies);
    // Runs once the whole tree is copied, so on_copied can look up a counterpart anywhere in it,
    // later siblings included.
    tell_copies(*copy, copies);
    copy->name_ = original.name_ + "(Clone)";
    // Taken before the pointer is moved into its owner; the object itself stays at the same
    // address.
    scene_object& ref = *copy;
    if (parent) {
        // The copy joins its parent before adopt_tree runs, because adoption works out the active
        // state and that depends on the objects above.
        copy->parent_ = parent;
        parent->children_.push_back(std::move(copy));
        adopt_tree(ref, *parent->scene_);
    } else {
        const transform& from = original.transform();
        set_world_placement(ref, from.position(), from.rotation(), from.lossy_scale());
        if (!active_scene_) active_scene_ = &add_scene("empty", -1);
        active_scene_->roots_.push_back(std::move(copy));
        adopt_tree(ref, *active_scene_);
    }
    return ref;
}

scene_object& engine::instantiate(const scene_object& original, vec3 position, quat rotation,
                                  scene_object* parent) {
    // The outer scope holds awake back until the placement is set.
    build_scope scope(*this);
    scene_object& copy = instantiate(original, parent);
    // The inner call's scope lowers the build depth from 2 to 1 and wakes nothing. The scope here
    // lowers it to 0 after the placement is set, and the awakes run then.
    copy.transform().set_position(position);
    copy.transform().set_rotation(rotation);
    return copy;
}

std::unique_ptr<scene_object> engine::copy_tree(const scene_object& original, object_copies& copies) const {
    // The copy has no engine or scene yet and its components are not registered, so an exception
    // from clone leaves no entry in the engine's lists.
    std::unique_ptr<scene_object> copy(new scene_object(original.name_, nullptr, nullptr));
    // Recorded before the children are copied, so the map pairs each original object with its copy
    // by the time the recursion ends.
    copies.add(original, *copy);
    copy->active_self_ = original.active_self_;
    copy->transform_.copy_local(original.transform_);
    for (const auto& c : original.components_) {
        std::unique_ptr<component> cloned = c->clone();
        if (!cloned) {
            log_warning("instantiate: a component of \"" + original.name_ +
                        "\" cannot be copied and is left out of the copy");
            continue;
        }
        cloned->object_ = copy.get();
        copy->components_.push_back(std::move(cloned));
    }
    for (const auto& child : original.children_) {
        std::unique_ptr<scene_object> child_copy = copy_tree(*child, copies);
        child_copy->parent_ = copy.get();
        copy->children_.push_back(std::move(child_copy));
    }
    copy->refresh_active_in_hierarchy();
    return copy;
}

void engine::tell_copies(scene_object& root, const object_copies& copies) {
    // These loops hold iterators, so on_copied must not add components or children to the tree
    // being told.
    for (const auto& c : root.components_) c->on_copied(copies);
    for (const auto& child : root.children_) tell_copies(*child, copies);
}

void engine::adopt_tree(scene_object& root, scene& into) {
    // The whole tree is registered before any of it wakes, so an awake can use components further
    // down.
    register_tree(root, into);
    root.refresh_active_in_hierarchy();
    awaken_tree(root);
}

void engine::register_tree(scene_object& root, scene& into) {
    root.engine_ = this;
    root.scene_ = &into;
    // Parents register before children, and run_step follows the same order when it calls them.
    for (const auto& c : root.components_) register_component(*c);
    for (const auto& child : root.children_) register_tree(*child, into);
}

void engine::destroy(scene_object& object, double delay_seconds) {
    if (object.engine_ != this) {
        log_warning("destroy: \"" + object.name() + "\" is not in this engine's scenes");
        return;
    }
    if (std::isnan(delay_seconds)) {
        log_warning("destroy: the delay for \"" + object.name() + "\" is not a number; now instead");
        delay_seconds = 0.0;
    }
    if (delay_seconds > 0.0) {
        // Due times are in game microseconds: a delay of 2.5 s asked at 10 s gives 12,500,000, and
        // the first flush at or after that destroys the object. A negative delay skips this branch
        // and counts as none.
        delayed_destroys_.push_back({object, time_.game_now() + to_microseconds(delay_seconds)});
        return;
    }
    // Keeps an object to one entry in the queue however often it is asked for.
    if (object.destroy_requested_) return;
    object.destroy_requested_ = true;
    destroy_queue_.emplace_back(object);
}

void engine::keep_across_loads(scene_object& object) {
    if (object.engine_ != this) {
        log_warning("keep_across_loads: \"" + object.name() + "\" is not in this engine's scenes");
        return;
    }
    // A child is made a root first, because take_root below looks among the scene's roots.
    if (object.parent_) object.set_parent(nullptr, true);
    if (object.scene_ == persistent_.get()) return;
    std::unique_ptr<scene_object> owned = object.scene_->take_root(object);
    // Only ownership and the scene pointers change. The components stay registered, so they are
    // neither destroyed nor woken again.
    object.set_scene_of_tree(persistent_.get());
    persistent_->roots_.push_back(std::move(owned));
}

void engine::flush_destroyed() {
    if (!delayed_destroys_.empty()) {
        const microseconds now = time_.game_now();
        std::vector<delayed_destroy> later;
        for (const auto& d : delayed_destroys_) {
            scene_object* target = d.target.get();
            if (!target) continue;
            if (d.due <= now) {
                // Called without a delay, so it adds to destroy_queue_ and not to the list being
                // walked.
                destroy(*target);
            } else {
                later.push_back(d);
            }
        }
        // Replaced before any on_destroy runs, so delayed requests made there land in the new list
        // and are kept.
        delayed_destroys_ = std::move(later);
    }
    // Repeats because on_destroy may destroy further objects, which then go in this same flush. A
    // target that went with its parent earlier in the batch reads as null and is skipped.
    while (!destroy_queue_.empty()) {
        auto batch = std::move(destroy_queue_);
        destroy_queue_.clear();
        for (const auto& h : batch) {
            if (scene_object* target = h.get()) destroy_now(*target);
        }
    }
    compact_components();
}

void engine::destroy_now(scene_object& object) {
    // The order matters: routines stop first, then on_destroy sees the tree whole with its handles
    // still valid, and only then is it released and taken from its owner.
    stop_routines_of_tree(object);
    call_on_destroy(object);
    // Handles read as gone from here on; the memory goes with the owner's pointer.
    release_tree(object);
    std::unique_ptr<scene_object> owned = take_from_owner(object);
}

void engine::stop_routines_of_tree(scene_object& root) {
    for (std::size_t i = 0; i < root.components_.size(); ++i) root.components_[i]->stop_all_routines();
    for (std::size_t i = 0; i < root.children_.size(); ++i) stop_routines_of_tree(*root.children_[i]);
}

void engine::call_on_destroy(scene_object& root) {
    // By index, since on_destroy may add components or children. Components that were not woken
    // get no on_destroy.
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        component& c = *root.components_[i];
        if (c.awake_) call_guarded(c, &component::on_destroy, "on_destroy");
    }
    for (std::size_t i = 0; i < root.children_.size(); ++i) call_on_destroy(*root.children_[i]);
}

void engine::release_tree(scene_object& root) {
    for (const auto& c : root.components_) {
        // on_destroy may have started routines; they end here too.
        c->stop_all_routines();
        unregister_component(*c);
    }
    root.life_.reset();
    for (const auto& child : root.children_) release_tree(*child);
}

std::unique_ptr<scene_object> engine::take_from_owner(scene_object& object) {
    if (object.parent_) return object.parent_->take_child(object);
    return object.scene_->take_root(object);
}

}  // namespace plat
