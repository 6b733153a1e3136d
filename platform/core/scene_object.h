#pragma once

#include "platform/core/component.h"
#include "platform/core/transform.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace plat {

class engine;
class scene;

// A named node of a scene: an active flag, a transform, components and children. Objects
// live in a scene of an engine, or in an object template (no engine; nothing runs).
// Keep a handle<scene_object> to refer to one across frames.
class scene_object {
public:
    ~scene_object();
    scene_object(const scene_object&) = delete;
    scene_object& operator=(const scene_object&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    bool active_self() const { return active_self_; }
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    void set_active(bool active);

    scene_object* parent() const { return parent_; }
    // nullptr makes the object a root of its scene. Refuses (false, with a log line) a
    // parent inside this object's own tree or in another engine or template.
    bool set_parent(scene_object* new_parent, bool keep_world_placement = true);
    std::size_t child_count() const { return children_.size(); }
    scene_object& child(std::size_t index) const { return *children_.at(index); }
    scene_object& create_child(std::string name);
    // A direct child by name, or a path of names separated by '/'; inactive ones too.
    scene_object* find_child(std::string_view path) const;

    plat::transform& transform() { return transform_; }
    const plat::transform& transform() const { return transform_; }

    template <class T, class... Args>
    T& add_component(Args&&... args);
    template <class T>
    T* get_component() const;
    // This object first, then its descendants depth first.
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const;
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const;

    // The scene and engine holding the object; nullptr for a template.
    plat::scene* scene() const { return scene_; }
    plat::engine* engine() const { return engine_; }
    bool destroy_requested() const { return destroy_requested_; }

    std::weak_ptr<const void> life() const { return life_; }

private:
    friend class engine;
    friend class plat::scene;
    friend class object_template;

    scene_object(std::string name, plat::engine* owner, plat::scene* in_scene);
    component& attach(std::unique_ptr<component> c);
    void refresh_active_in_hierarchy();
    void set_scene_of_tree(plat::scene* in_scene);
    bool is_in_tree_of(const scene_object& root) const;
    std::unique_ptr<scene_object> take_child(scene_object& child);
    template <class T>
    void collect_in_children(std::vector<T*>& found, bool include_inactive, bool first_only) const;

    std::string name_;
    bool active_self_ = true;
    bool active_in_hierarchy_ = true;
    bool destroy_requested_ = false;
    scene_object* parent_ = nullptr;
    plat::scene* scene_ = nullptr;
    plat::engine* engine_ = nullptr;
    plat::transform transform_{*this};
    std::vector<std::unique_ptr<component>> components_;
    std::vector<std::unique_ptr<scene_object>> children_;
    std::shared_ptr<const char> life_ = std::make_shared<const char>('\0');
};

template <class T, class... Args>
T& scene_object::add_component(Args&&... args) {
    static_assert(std::is_base_of_v<component, T>, "components derive from plat::component");
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *made;
    attach(std::move(made));
    return ref;
}

template <class T>
T* scene_object::get_component() const {
    for (const auto& c : components_) {
        if (auto* found = dynamic_cast<T*>(c.get())) return found;
    }
    return nullptr;
}

template <class T>
void scene_object::collect_in_children(std::vector<T*>& found, bool include_inactive,
                                       bool first_only) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    for (const auto& c : components_) {
        if (auto* match = dynamic_cast<T*>(c.get())) {
            found.push_back(match);
            if (first_only) return;
        }
    }
    for (const auto& child : children_) {
        child->collect_in_children(found, include_inactive, first_only);
        if (first_only && !found.empty()) return;
    }
}

template <class T>
T* scene_object::get_component_in_children(bool include_inactive) const {
    std::vector<T*> found;
    collect_in_children(found, include_inactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> scene_object::get_components_in_children(bool include_inactive) const {
    std::vector<T*> found;
    collect_in_children(found, include_inactive, false);
    return found;
}

}  // namespace plat
