#pragma once

#include "content/images/image.h"
#include "content/models/mesh_data.h"

// A small software rasteriser: enough to draw a generated model into a picture without a
// graphics device, for portraits made at load time even where no GPU runs.
namespace content {

class rasteriser {
public:
    explicit rasteriser(image& target);

    // Draws every triangle of `mesh` through `model_to_screen` (x and y in pixels, z the
    // depth, nearer is smaller), each sub-mesh coloured from its palette and lit from
    // `light` (a unit direction toward the light, in the mesh's space).
    void draw(const mesh_data& mesh, const std::vector<const image*>& palettes, const plat::mat4& model_to_screen,
              plat::vec3 light);

private:
    void fill_triangle(const plat::vec3 (&p)[3], rgba c);

    image& target_;
    std::vector<float> depth_;
};

}  // namespace content
