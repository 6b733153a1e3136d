#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/terrain/height_field.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace plat {

// A tree on the terrain: where, from 0 to 1 across its width and length, and which of
// the terrain's tree prototypes it is.
struct tree_instance {
    vec2 position{0.0f};
    int prototype_index = 0;
};

// What one kind of tree looks like: a mesh whose sub-mesh i draws with material i, at a
// scale, standing on the ground with its origin.
struct tree_prototype {
    std::shared_ptr<plat::mesh> mesh;
    std::vector<std::shared_ptr<plat::material>> materials;
    vec3 scale{1.0f};
};

// Grass and small plants the terrain may scatter: kept as set, not drawn.
struct detail_prototype {
    std::shared_ptr<plat::mesh> prototype_mesh;  // none for a textured quad
    std::shared_ptr<plat::texture> prototype_texture;
    float min_width = 1.0f;
    float max_width = 2.0f;
    float min_height = 1.0f;
    float max_height = 2.0f;
};

// A height-field terrain on its object. It lies on the ground plane from its object's
// position along +x (width) and +z (length); the object's rotation and scale do not
// apply. Each frame it draws its ground and, by instanced drawing, its trees, one list
// per prototype, through the engine's graphics when there is one.
class terrain : public copyable_component<terrain> {
public:
    const height_field& heights() const { return field_; }
    float width() const { return field_.width; }
    float length() const { return field_.length; }
    vec3 position() const;
    // Refused with a log line, keeping the old values, when a size is not positive or
    // finite, the grid is smaller than 2 x 2, or the heights are not columns x rows
    // finite values.
    bool set_size(float width, float length);
    bool set_heights(int columns, int rows, std::vector<float> heights);

    // World height of the ground at (x, z); outside the terrain, that of its nearest edge.
    float height_at(float x, float z) const;
    vec3 normal_at(float x, float z) const;

    const std::vector<tree_instance>& tree_instances() const { return trees_; }
    void set_tree_instances(std::vector<tree_instance> trees);
    const std::vector<tree_prototype>& tree_prototypes() const { return tree_prototypes_; }
    void set_tree_prototypes(std::vector<tree_prototype> prototypes);
    // A tree's world position, standing on the ground.
    vec3 tree_position(const tree_instance& tree) const;

    const std::vector<detail_prototype>& detail_prototypes() const { return detail_prototypes_; }
    void set_detail_prototypes(std::vector<detail_prototype> prototypes);

    // Stored for the game, not used in drawing.
    int lightmap_index = -1;
    bool collect_detail_patches = false;

    // The ground's look; without a material the ground is not drawn.
    std::shared_ptr<plat::material> ground_material;
    int layer = 0;

    // The ground mesh as drawn, rebuilt after the heights or the size change.
    const std::shared_ptr<plat::mesh>& ground_mesh();

protected:
    void late_update() override;

private:
    void rebuild_tree_matrices();

    height_field field_;
    std::vector<tree_instance> trees_;
    std::vector<tree_prototype> tree_prototypes_;
    std::vector<detail_prototype> detail_prototypes_;

    std::shared_ptr<plat::mesh> ground_;
    std::uint64_t field_version_ = 1;
    std::uint64_t ground_version_ = 0;
    // Per prototype, the matrices of its trees, kept until the trees, the heights, the
    // prototypes or the terrain's position change.
    std::vector<std::vector<mat4>> tree_matrices_;
    std::uint64_t trees_version_ = 1;
    std::uint64_t matrices_version_ = 0;  // trees_version_ + field_version_ when built
    vec3 matrices_position_{0.0f};
};

}  // namespace plat
