#pragma once

#include "platform/core/component.h"
#include "platform/render/bounds.h"
#include "platform/render/material.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace plat {

class scene_object;

// What the scene's cameras draw for an object: a list of material slots (slot i draws
// sub-mesh i) and a render layer. Base of mesh renderers, skinned renderers and line
// strips; the game reads and replaces their materials and layers.
class renderer : public component {
public:
    // The camera's layer mask selects layers 0 to 31.
    int layer = 0;
    bool cast_shadows = false;
    bool receive_shadows = false;

    std::size_t material_count() const { return materials_.size(); }
    const std::vector<std::shared_ptr<plat::material>>& shared_materials() const {
        return materials_;
    }
    void set_shared_materials(std::vector<std::shared_ptr<plat::material>> materials);
    // nullptr for a slot beyond the list.
    std::shared_ptr<plat::material> shared_material(std::size_t slot = 0) const;
    // Grows the list when the slot is beyond it.
    void set_shared_material(std::shared_ptr<plat::material> m, std::size_t slot = 0);
    // This renderer's own copy of the slot's material, made on first use, so a change
    // shows on this object alone; nullptr for an empty slot.
    plat::material* material(std::size_t slot = 0);
    void clear_materials();

    // The drawn geometry's box in world space; empty extents when nothing is drawn.
    virtual plat::bounds world_bounds() const = 0;

protected:
    renderer() = default;
    // A copy shares the materials, its own copies included, and makes its own on demand.
    renderer(const renderer& other);

private:
    std::vector<std::shared_ptr<plat::material>> materials_;
    std::vector<bool> own_copy_;
};

// Puts every renderer of the tree, the root's included, on the layer.
void set_layer(scene_object& root, int layer);

}  // namespace plat
