#pragma once

#include "platform/core/component.h"
#include "platform/render/graphics_buffer.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/primitive_params.h"

#include <memory>

namespace tools {

// Development tool: draws a mesh from GPU buffers alone (its triangle indices, its
// vertex positions, and ten world positions (i, i, i)), five instances a frame, by a
// material whose shader fetches what it draws (`primitives_material`). Only its tool
// command puts it in a scene.
class renderprimitives : public plat::component {
public:
    static constexpr int instancias_posiciones = 10;
    static constexpr std::size_t instancias_dibujadas = 5;

    std::shared_ptr<plat::material> material;
    std::shared_ptr<const plat::mesh> mesh;

    const plat::primitive_params& render_params() const { return rp_; }

protected:
    // The three buffers and the values the shader reads.
    void start() override;
    void update() override;
    // Lets go of the buffers.
    void on_destroy() override;

private:
    std::shared_ptr<plat::graphics_buffer> meshTriangles_;
    std::shared_ptr<plat::graphics_buffer> meshPositions_;
    std::shared_ptr<plat::graphics_buffer> positionsWorld_;
    plat::primitive_params rp_;
};

// The material `renderprimitives` draws with: each vertex takes the position of index
// "_Triangles"[_StartIndex + vertex] + _BaseVertexIndex in "_Positions", moved by its
// instance's "_PositionsWorld" and placed by "_ObjectToWorld"; instance i is shaded red
// i / _NumInstances over the material's colour.
std::shared_ptr<plat::material> primitives_material();

}  // namespace tools
