/*
 * Builds the small meshes, materials and object templates that mark things on the battlefield and
 * the army map. Flat shapes go through `flat_mesh`, which works out their uvs and normals, while
 * solid ones are collected in a `mesh_builder` and converted by `to_render_mesh`. Most templates
 * then hang each mesh with its material on a named child through `drawn_child`. Flat shapes stand
 * upright in the x-y plane and face -z, so whatever places them must turn them if they are to lie
 * on the ground.
 */
#include "content/templates/battle_markers.h"

#include "content/images/drawing.h"
#include "content/models/mesh_builder.h"
#include "content/models/render_mesh.h"
#include "content/palette.h"
#include "content/render_assets.h"
#include "platform/render/mesh_renderer.h"

#include <cmath>
#include <numbers>

namespace content {

namespace {

using plat::vec2;
using plat::vec3;

// A flat shape facing -z with its uv spread over `uv_from` to `uv_to` of its bounds.
std::shared_ptr<plat::mesh> flat_mesh(std::vector<vec3> positions, std::vector<std::uint32_t> triangles,
                                      std::string name, bool both_sides) {
    vec3 low(1e9f), high(-1e9f);
    for (const vec3 p : positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // The lower limit prevents a division by zero for a shape with no width or height. Uvs follow
    // the bounds: for the pennant, x from 0.02 to 0.75 maps x = 0.6 to 0.58 / 0.73, about 0.79.
    const vec3 span = glm::max(high - low, vec3(1e-6f));
    std::vector<vec2> uvs;
    for (const vec3 p : positions) uvs.push_back({(p.x - low.x) / span.x, (p.y - low.y) / span.y});
    std::vector<vec3> normals(positions.size(), vec3(0, 0, -1));
    // The back needs its own copies of the vertices, because a vertex carries a single normal. The
    // counts `n` and `t` are taken before the loops, as the arrays grow inside them.
    if (both_sides) {
        const std::size_t n = positions.size();
        for (std::size_t i = 0; i < n; ++i) {
            positions.push_back(positions[i]);
            uvs.push_back(uvs[i]);
            normals.push_back(vec3(0, 0, 1));
        }
        const std::size_t t = triangles.size();
        for (std::size_t i = 0; i < t; i += 3) {
            // Swapping the last two indices reverses the winding so the copy faces +z. With 4
            // vertices, triangle 0, 2, 1 gains the partner 4, 5, 6.
            triangles.insert(triangles.end(), {triangles[i] + static_cast<std::uint32_t>(n),
                                               triangles[i + 2] + static_cast<std::uint32_t>(n),
                                               triangles[i + 1] + static_cast<std::uint32_t>(n)});
        }
    }
    auto mesh = std::make_shared<plat::mesh>(std::move(name));
    mesh->set_positions(std::move(positions));
    mesh->set_normals(std::move(normals));
    mesh->set_uvs(std::move(uvs));
    mesh->set_triangles(std::move(triangles));
    mesh->recalculate_bounds();
    return mesh;
}

// A rectangle from `low` to `high` in the x-y plane, seen from -z (clockwise from +z).
std::shared_ptr<plat::mesh> rectangle(vec2 low, vec2 high, float z, std::string name, bool both_sides) {
    return flat_mesh({{low.x, low.y, z}, {high.x, low.y, z}, {high.x, high.y, z}, {low.x, high.y, z}},
                     {0, 2, 1, 0, 3, 2}, std::move(name), both_sides);
}

// Makes a ring, with `hole` as the inner radius. Each segment adds an outer vertex at an even
// index and an inner one right after it, and the winding matches `rectangle`, so it is seen from
// -z.
std::shared_ptr<plat::mesh> disc(float radius, float hole, int segments, std::string name) {
    std::vector<vec3> positions;
    std::vector<std::uint32_t> triangles;
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * float(i) / float(segments);
        const vec3 dir(std::cos(a), std::sin(a), 0.0f);
        positions.push_back(dir * radius);
        positions.push_back(dir * hole);
    }
    for (int i = 0; i < segments; ++i) {
        const auto o = static_cast<std::uint32_t>(2 * i);
        // The remainder joins the last segment to the first: with 20 segments, i = 19 gives o = 38
        // and n = 0.
        const auto n = static_cast<std::uint32_t>(2 * ((i + 1) % segments));
        triangles.insert(triangles.end(), {o, o + 1, n, n, o + 1, n + 1});
    }
    return flat_mesh(std::move(positions), std::move(triangles), std::move(name), false);
}

// Returns the new child so the caller can go on to hide or move it.
plat::scene_object& drawn_child(plat::scene_object& parent, std::string name, std::shared_ptr<plat::mesh> mesh,
                                std::shared_ptr<plat::material> material) {
    plat::scene_object& o = parent.create_child(std::move(name));
    auto& r = o.add_component<plat::mesh_renderer>(std::move(mesh));
    r.set_shared_materials({std::move(material)});
    return o;
}

// A pole from the ground to `top`, with its finial, drawn in the flag palette.
std::shared_ptr<plat::mesh> pole(float x, float top, int finial) {
    mesh_builder b;
    b.prism({role::wood}, {x, 0, 0}, {x, top, 0}, 0.08f, 0.07f, 5, true);
    // Finial 1 is a steel spike, 2 a gold ball with a spike, and any other number a gold square.
    // The square is turned by 45 degrees into a diamond, whose lower corner dips about 0.05 below
    // `top` and so meets the pole.
    switch (finial) {
        case 1: b.prism({role::steel}, {x, top, 0}, {x, top + 0.6f, 0}, 0.16f, 0.0f, 4, true); break;
        case 2:
            b.sphere({role::gold}, {x, top + 0.25f, 0}, vec3(0.28f), 6, 4);
            b.prism({role::gold}, {x, top + 0.45f, 0}, {x, top + 0.9f, 0}, 0.12f, 0.0f, 4, true);
            break;
        default: b.box({role::gold}, {x, top + 0.3f, 0}, {0.5f, 0.5f, 0.1f}, glm::angleAxis(0.785f, vec3(0, 0, 1))); break;
    }
    return to_render_mesh(b.take(), "flagpole");
}

std::shared_ptr<plat::material> pole_material() { return team_material(1, 0, "flagpole"); }

// A plain white picture, so the cloth is an even white until the material is given another
// texture, and unlit so that light does not shade it.
std::shared_ptr<plat::material> cloth_material(std::string name) {
    return textured_material(image(4, 4, colour(1, 1, 1)), std::move(name), plat::shading::unlit);
}

}  // namespace

image soft_disc(rgba c) {
    image img(64, 64);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const float dx = (x + 0.5f) / 32.0f - 1.0f, dy = (y + 0.5f) / 32.0f - 1.0f;
            // Full strength out to 0.6 of the radius, then a straight fall to zero at the edge: at
            // 0.8 the fade is 0.2 * 2.5 = 0.5. In the corners the distance passes 1, and the clamp
            // keeps the alpha from going negative.
            const float fade = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) * 2.5f, 0.0f, 1.0f);
            // Only alpha fades; the colour stays the same up to the rim, so the blended edge takes
            // on no other tint.
            img.set(x, y, {c.r, c.g, c.b, static_cast<std::uint8_t>(c.a * fade)});
        }
    }
    return img;
}

// One unit on each side and centred on the origin, so an object's scale is directly the shadow's
// size.
std::shared_ptr<plat::mesh> shadow_mesh() { return rectangle({-0.5f, -0.5f}, {0.5f, 0.5f}, 0.0f, "sombramesh", false); }

std::shared_ptr<plat::object_template> shadow_object() {
    auto made = std::make_shared<plat::object_template>("sombra");
    auto& r = made->root().add_component<plat::mesh_renderer>(shadow_mesh());
    // This material shares its name with the one from `map_shadow_material`, but it is a separate
    // object with a slightly weaker alpha, 0.5 against 0.55.
    r.set_shared_materials({textured_material(soft_disc(colour(0, 0, 0, 0.5f)), "materialsombra",
                                              plat::shading::transparent)});
    return made;
}

// The arrow points along -x: the shaft runs from -0.5 to 0.7, the steel tip reaches -0.75 and the
// feathers sit at the other end. Code that aims it must treat -x as forward.
std::shared_ptr<plat::mesh> arrow_mesh() {
    mesh_builder b;
    b.box({role::wood}, {0.1f, 0, 0}, {1.2f, 0.04f, 0.04f});
    b.tetra({role::steel}, {-0.5f, -0.06f, -0.05f}, {-0.5f, 0.06f, -0.05f}, {-0.5f, 0.0f, 0.07f}, {-0.75f, 0, 0});
    b.panel({role::bone}, {0.5f, 0, 0}, {0.75f, 0, 0}, {0.75f, 0.12f, 0});
    b.panel({role::bone}, {0.5f, 0, 0}, {0.75f, 0, 0}, {0.75f, -0.12f, 0});
    return to_render_mesh(b.take(), "flechamesh");
}

std::shared_ptr<plat::material> arrow_material() { return team_material(1, 0, "materialflecha"); }

std::shared_ptr<plat::object_template> indicator() {
    auto made = std::make_shared<plat::object_template>("indicador");
    drawn_child(made->root(), "marca", disc(0.5f, 0.36f, 20, "marca"),
                flat_material(colour(1.0f, 0.9f, 0.3f, 0.85f), "banderamat", plat::shading::transparent));
    return made;
}

std::shared_ptr<plat::object_template> division_flag_object() {
    auto made = std::make_shared<plat::object_template>("banderamarca");
    plat::scene_object& root = made->root();
    // The vertices carry the cloth's height, 6 to 9 units above the root, and it is built with
    // both sides so the flag can be seen from behind.
    drawn_child(root, "bandera", rectangle({-2.0f, 6.0f}, {2.0f, 9.0f}, 0.0f, "bandera", true), cloth_material("bandera"));
    const char* poles[] = {"flagpole_01", "flagpole_02", "flagpole_03"};
    for (int i = 0; i < 3; ++i) {
        // The three poles stand in the same place just left of the cloth, and all start hidden, so
        // one has to be activated by name for a pole to show. Index 0 gets finial 1, and so on.
        drawn_child(root, poles[i], pole(-2.1f, 9.2f, i + 1), pole_material()).set_active(false);
    }
    plat::scene_object& bar = drawn_child(root, "barravida", rectangle({-0.5f, -0.22f}, {0.5f, 0.22f}, 0.0f, "barravida", true),
                                          flat_material(colour(1, 1, 1), "barravida"));
    // The bar's mesh is centred on its own origin and raised by its transform, so scaling works
    // from the bar's middle. At 9.5 it clears the cloth's top edge at 9, and z = -1 brings it
    // forward on the side the flag faces.
    bar.transform().set_local_position({0.0f, 9.5f, -1.0f});
    return made;
}

std::shared_ptr<plat::object_template> pennant_object() {
    auto made = std::make_shared<plat::object_template>("banderamarca2");
    plat::scene_object& root = made->root();
    mesh_builder staff;
    staff.prism({role::wood}, {0, 0, 0}, {0, 1.45f, 0}, 0.025f, 0.02f, 4, true);
    drawn_child(root, "asta", to_render_mesh(staff.take(), "asta"), pole_material());
    // A swallow-tailed cloth: point 2 at x = 0.6 is the notch between the tails at 0.75. All three
    // triangles meet there, one for the body and one for each tail, which keeps the notch open.
    drawn_child(root, "bandera",
                flat_mesh({{0.02f, 0.95f, 0}, {0.75f, 1.0f, 0}, {0.6f, 1.15f, 0}, {0.75f, 1.32f, 0}, {0.02f, 1.4f, 0}},
                          {0, 2, 1, 0, 4, 2, 2, 4, 3}, "bandera", true),
                cloth_material("banderanueva"));
    return made;
}

std::shared_ptr<plat::object_template> army_map_division() {
    auto made = std::make_shared<plat::object_template>("tipo2");
    mesh_builder box;
    // A unit cube around the origin, so the object's scale gives the slab's measurements and half
    // its height lies below its position.
    box.box({role::team}, {0, 0, 0}, {1, 1, 1});
    // A pale blue slab the soldiers stand in: their feet still show through.
    drawn_child(made->root(), "plataforma", to_render_mesh(box.take(), "plataforma"),
                flat_material(colour(0.16f, 0.5f, 0.73f, 0.45f), "plataforma", plat::shading::transparent));
    return made;
}

}  // namespace content
