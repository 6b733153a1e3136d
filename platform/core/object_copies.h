#pragma once

#include <unordered_map>

namespace plat {

class scene_object;

// The objects one instantiate copied, each with its copy, so that copied components can
// point their fields at the copies of the objects they named.
class object_copies {
public:
    void add(const scene_object& original, scene_object& copy) { copies_.emplace(&original, &copy); }
    // The copy of an object of the copied tree; nullptr for any other object.
    scene_object* copy_of(const scene_object* original) const {
        const auto found = copies_.find(original);
        return found == copies_.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<const scene_object*, scene_object*> copies_;
};

}  // namespace plat
