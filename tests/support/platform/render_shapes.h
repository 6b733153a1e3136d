#pragma once

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

#include <memory>

namespace test_support {

// A square of side `size` in the xy plane around the origin, facing -z.
inline std::shared_ptr<plat::mesh> square_mesh(float size = 2.0f) {
    const float h = size * 0.5f;
    auto m = std::make_shared<plat::mesh>("square");
    m->set_positions({{-h, -h, 0.0f}, {-h, h, 0.0f}, {h, h, 0.0f}, {h, -h, 0.0f}});
    m->set_normals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    m->set_uvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m->set_triangles({0, 1, 2, 0, 2, 3});
    m->recalculate_bounds();
    return m;
}

inline std::shared_ptr<plat::material> flat_material(plat::vec4 color,
                                                     plat::shading s = plat::shading::unlit) {
    auto m = std::make_shared<plat::material>("flat", s);
    m->color = color;
    return m;
}

// A main camera at (0, 0, -distance) looking along +z, clearing to black.
inline plat::camera& camera_looking_forward(plat::engine& e, float distance = 10.0f) {
    plat::scene_object& o = e.create_object("Main Camera");
    o.transform().set_position({0.0f, 0.0f, -distance});
    auto& c = o.add_component<plat::camera>();
    c.is_main = true;
    c.background = {0.0f, 0.0f, 0.0f, 1.0f};
    return c;
}

}  // namespace test_support
