#pragma once

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

#include <memory>

namespace plat {

// Draws a shared mesh at its object's placement: static models, buildings, flags.
class mesh_renderer : public renderer {
public:
    mesh_renderer() = default;
    explicit mesh_renderer(std::shared_ptr<mesh> m) : mesh_(std::move(m)) {}
    mesh_renderer(const mesh_renderer&) = default;

    const std::shared_ptr<mesh>& shared_mesh() const { return mesh_; }
    void set_shared_mesh(std::shared_ptr<mesh> m) { mesh_ = std::move(m); }

    plat::bounds world_bounds() const override;
    std::unique_ptr<component> clone() const override;

private:
    std::shared_ptr<mesh> mesh_;
};

}  // namespace plat
