/*
 * Builds a still scene in code: a camera, a light, a ground plane and two blocks of boxes.
 * build_title_picture creates the objects once, and the ground is drawn by a mesh renderer. The
 * boxes have no scene objects of their own: title_crowd holds one shared box mesh and two lists of
 * matrices, computed in its constructor, and hands them to the graphics on each update.
 */
#include "app/title_picture.h"

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

#include <memory>
#include <vector>

namespace {

using plat::vec3;
using plat::vec4;

// Four corners of the face with outward normal n, clockwise as seen from outside.
void add_face(std::vector<vec3>& positions, std::vector<vec3>& normals,
              std::vector<std::uint32_t>& indices, vec3 center, vec3 n, float half) {
    // The up axis must not be parallel to n, or the cross product below would be zero; top and
    // bottom faces therefore use forward instead.
    const vec3 up = n.y != 0.0f ? plat::world_forward : plat::world_up;
    const vec3 right = glm::cross(up, -n);
    // Taken before the corners are pushed, so the indices point at this face's own four: the
    // second face starts at 4 and adds 4, 5, 6, 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(positions.size());
    for (vec3 corner : {-right - up, -right + up, right + up, right - up}) {
        positions.push_back(center + (n + corner) * half);
        // Corners are not shared between faces, so each face keeps its own flat normal: 24
        // vertices for a box, not 8.
        normals.push_back(n);
    }
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

std::shared_ptr<plat::mesh> box_mesh(float size) {
    auto m = std::make_shared<plat::mesh>("box");
    std::vector<vec3> positions;
    std::vector<vec3> normals;
    std::vector<std::uint32_t> indices;
    const float half = size * 0.5f;
    for (vec3 n : {vec3(1, 0, 0), vec3(-1, 0, 0), vec3(0, 1, 0), vec3(0, -1, 0), vec3(0, 0, 1),
                   vec3(0, 0, -1)}) {
        // The centre is raised by half, so the box stands on y = 0 and scaling its height leaves
        // the base there.
        add_face(positions, normals, indices, vec3(0.0f, half, 0.0f), n, half);
    }
    m->set_positions(std::move(positions));
    m->set_normals(std::move(normals));
    m->set_triangles(std::move(indices));
    m->recalculate_bounds();
    return m;
}

std::shared_ptr<plat::mesh> ground_mesh(float size) {
    auto m = std::make_shared<plat::mesh>("ground");
    const float h = size * 0.5f;
    m->set_positions({{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}});
    m->set_normals({plat::world_up, plat::world_up, plat::world_up, plat::world_up});
    m->set_triangles({0, 1, 2, 0, 2, 3});
    m->recalculate_bounds();
    return m;
}

std::shared_ptr<plat::material> lit(vec4 color) {
    auto m = std::make_shared<plat::material>("title", plat::shading::lit);
    m->color = color;
    return m;
}

// A block of rows x columns stand-ins around a centre, one metre apart.
std::vector<plat::mat4> block(vec3 center, int rows, int columns) {
    std::vector<plat::mat4> placements;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Centres the grid for even and odd counts: 16 columns run from -7.5 to 7.5 and 6 rows
            // from -2.5 to 2.5 around the centre.
            const vec3 at = center + vec3(c - (columns - 1) * 0.5f, 0.0f, r - (rows - 1) * 0.5f);
            placements.push_back(plat::trs(at, plat::identity_rotation(), vec3(0.5f, 1.6f, 0.5f)));
        }
    }
    return placements;
}

// Submits the two blocks every frame, as the crowd drawing will.
class title_crowd : public plat::component {
public:
    title_crowd() : soldier_(box_mesh(1.0f)) {
        blue_.material = lit({0.2f, 0.35f, 0.9f, 1.0f});
        red_.material = lit({0.85f, 0.2f, 0.15f, 1.0f});
        // Blue rows end at z = -1.5 and red ones begin at 2.5, four metres apart.
        blue_block_ = block({-1.0f, 0.0f, -4.0f}, 6, 16);
        red_block_ = block({1.0f, 0.0f, 5.0f}, 6, 16);
    }

protected:
    void update() override {
        // Without graphics on the engine, nothing is drawn.
        if (plat::graphics* g = plat::graphics::of(engine())) {
            g->draw_mesh_instanced(*soldier_, 0, blue_, blue_block_);
            g->draw_mesh_instanced(*soldier_, 0, red_, red_block_);
        }
    }

private:
    std::shared_ptr<plat::mesh> soldier_;
    plat::render_params blue_;
    plat::render_params red_;
    std::vector<plat::mat4> blue_block_;
    std::vector<plat::mat4> red_block_;
};

}  // namespace

void build_title_picture(plat::engine& e) {
    plat::scene_object& eye = e.create_object("Main Camera");
    const vec3 eye_at(-14.0f, 9.0f, -16.0f);
    eye.transform().set_position(eye_at);
    // look_rotation takes a direction, not a point, hence the subtraction: (14, -9, 17) leads from
    // the eye to (0, 0, 1).
    eye.transform().set_rotation(plat::look_rotation(vec3(0.0f, 0.0f, 1.0f) - eye_at));
    auto& view = eye.add_component<plat::camera>();
    view.is_main = true;
    view.background = {0.53f, 0.72f, 0.90f, 1.0f};

    plat::scene_object& sun = e.create_object("sun");
    sun.transform().set_rotation(plat::look_rotation(vec3(0.5f, -1.0f, 0.8f)));
    sun.add_component<plat::light>().intensity = 0.8f;

    auto& ground = e.create_object("ground").add_component<plat::mesh_renderer>(ground_mesh(400.0f));
    ground.set_shared_material(lit({0.36f, 0.55f, 0.26f, 1.0f}));

    e.create_object("crowd").add_component<title_crowd>();
}
