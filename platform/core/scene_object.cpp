/*
 * Keeps the object tree: each parent owns its children, a scene owns its roots, and `parent_`
 * points back up. Every object caches whether it and all its ancestors are active, and changes to
 * the tree or to the active flag refresh that cache downwards. An object that turns active this
 * way is then passed to the engine to be awakened. Template trees have no engine and no scene, so
 * they skip the engine calls.
 */
#include "platform/core/scene_object.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plat {

namespace {

// Keeps the value when the divisor is nearly zero, so a parent flattened to scale 0 cannot put
// infinities into a child's scale.
float divided_or_kept(float value, float by) { return std::abs(by) > 1e-12f ? value / by : value; }

}  // namespace

scene_object::scene_object(std::string name, plat::engine* owner, plat::scene* in_scene)
    : name_(std::move(name)), scene_(in_scene), engine_(owner) {}

scene_object::~scene_object() = default;

void scene_object::set_active(bool active) {
    if (active_self_ == active) return;
    active_self_ = active;
    // Under an inactive parent only the object's own flag changes; the engine is called just when
    // the cached state goes from inactive to active.
    const bool was_active = active_in_hierarchy_;
    refresh_active_in_hierarchy();
    if (engine_ && !was_active && active_in_hierarchy_) engine_->awaken_tree(*this);
}

// Reads the parent's cached state, so parents must be refreshed before their children, as this
// recursion does.
void scene_object::refresh_active_in_hierarchy() {
    active_in_hierarchy_ = active_self_ && (!parent_ || parent_->active_in_hierarchy_);
    for (const auto& child : children_) child->refresh_active_in_hierarchy();
}

void scene_object::set_scene_of_tree(plat::scene* in_scene) {
    scene_ = in_scene;
    for (const auto& child : children_) child->set_scene_of_tree(in_scene);
}

// Counts the object itself as part of its tree, so set_parent also refuses to make an object its
// own parent.
bool scene_object::is_in_tree_of(const scene_object& root) const {
    for (const scene_object* p = this; p; p = p->parent_) {
        if (p == &root) return true;
    }
    return false;
}

bool scene_object::set_parent(scene_object* new_parent, bool keep_world_placement) {
    if (new_parent == parent_) return true;
    // A parent taken from the object's own tree would form a cycle that owns itself. The engine
    // test also keeps template objects and live ones apart.
    if (new_parent && (new_parent->engine_ != engine_ || new_parent->is_in_tree_of(*this))) {
        log_warning("set_parent: \"" + new_parent->name_ + "\" cannot be the parent of \"" + name_ + "\"");
        return false;
    }
    if (!new_parent && !scene_) {
        log_warning("set_parent: an object of a template cannot become a root");
        return false;
    }
    // Such a root is in no `children_` or `roots_` list, so there is nothing to take it from.
    if (!parent_ && !scene_) {
        log_warning("set_parent: the root of a template keeps its place");
        return false;
    }
    // World placement has to be read while the old parent is still linked.
    const vec3 position = transform_.position();
    const quat rotation = transform_.rotation();
    const vec3 scale = transform_.lossy_scale();
    const bool was_active = active_in_hierarchy_;

    // Ownership passes through `self`, so the object is not destroyed between leaving one list and
    // joining the other.
    std::unique_ptr<scene_object> self = parent_ ? parent_->take_child(*this) : scene_->take_root(*this);
    parent_ = new_parent;
    if (new_parent) {
        set_scene_of_tree(new_parent->scene_);
        new_parent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }

    if (keep_world_placement) {
        transform_.set_position(position);
        transform_.set_rotation(rotation);
        // World scale 2 under a parent of scale 4 becomes local scale 0.5.
        const vec3 parent_scale = parent_ ? parent_->transform_.lossy_scale() : vec3(1.0f);
        transform_.set_local_scale(vec3(divided_or_kept(scale.x, parent_scale.x),
                                        divided_or_kept(scale.y, parent_scale.y),
                                        divided_or_kept(scale.z, parent_scale.z)));
    }
    refresh_active_in_hierarchy();
    if (engine_ && !was_active && active_in_hierarchy_) engine_->awaken_tree(*this);
    return true;
}

scene_object& scene_object::create_child(std::string name) {
    std::unique_ptr<scene_object> made(new scene_object(std::move(name), engine_, scene_));
    made->parent_ = this;
    // A child made under an inactive parent must start out inactive in the hierarchy.
    made->refresh_active_in_hierarchy();
    children_.push_back(std::move(made));
    return *children_.back();
}

// Follows one name per path part, taking the first child that matches and never going back to try
// a namesake. For "a/b", a first "a" without a "b" gives nullptr even if a second "a" has one.
scene_object* scene_object::find_child(std::string_view path) const {
    const scene_object* at = this;
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const auto found = std::find_if(at->children_.begin(), at->children_.end(),
                                        [&](const auto& c) { return c->name_ == name; });
        if (found == at->children_.end()) return nullptr;
        if (slash == std::string_view::npos) return found->get();
        at = found->get();
        path.remove_prefix(slash + 1);
    }
}

component& scene_object::attach(std::unique_ptr<component> c) {
    // Set before the engine sees the component, so that it can already reach its object.
    c->object_ = this;
    components_.push_back(std::move(c));
    // Refers to the component rather than its slot, so it stays valid if `components_` grows
    // during the calls below.
    component& added = *components_.back();
    if (engine_) {
        engine_->register_component(added);
        engine_->awaken_or_queue(added);
    }
    return added;
}

// The taken child keeps its old `parent_`; the caller must set the new one, as set_parent does.
std::unique_ptr<scene_object> scene_object::take_child(scene_object& child) {
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [&](const auto& c) { return c.get() == &child; });
    if (found == children_.end()) return nullptr;
    std::unique_ptr<scene_object> taken = std::move(*found);
    children_.erase(found);
    return taken;
}

}  // namespace plat
