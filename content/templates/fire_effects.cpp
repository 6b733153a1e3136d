/*
 * Assembles each fire from cone meshes placed directly under a root that carries the flicker
 * component. That component overwrites the scale of the root's direct children at every update, so
 * a tongue's size has to be built into its mesh and not set as a scale. Each builder makes one
 * pair of materials and shares it among its tongues, while every tongue gets a mesh of its own.
 */
#include "content/templates/fire_effects.h"

#include "content/models/mesh_builder.h"
#include "content/models/render_mesh.h"
#include "content/render_assets.h"
#include "content/templates/flame_flicker.h"
#include "platform/render/mesh_renderer.h"

#include <cmath>

namespace content {

namespace {

using plat::vec3;

// A flame tongue: a cone along its own +y from its foot, `length` long.
std::shared_ptr<plat::mesh> tongue(float length, float radius) {
    mesh_builder b;
    // The foot lies at the origin, so scaling the height stretches the flame away from its foot
    // and leaves the foot in place.
    b.prism({role::cloth}, {0, 0, 0}, {0, length, 0}, radius, 0.0f, 6, true);
    return to_render_mesh(b.take(), "llama");
}

// The initialisers make new materials for each instance, so a fire creates one and passes it by
// reference.
struct flame_colours {
    std::shared_ptr<plat::material> outer = flat_material(colour(1.0f, 0.45f, 0.08f, 0.75f), "fuego", plat::shading::transparent);
    std::shared_ptr<plat::material> inner = flat_material(colour(1.0f, 0.85f, 0.25f, 0.85f), "fuego", plat::shading::transparent);
};

void add_tongue(plat::scene_object& fire, const flame_colours& colours, int index, vec3 at, plat::quat turn,
                float length, float radius) {
    plat::scene_object& t = fire.create_child("llama");
    t.transform().set_local_position(at);
    t.transform().set_local_rotation(turn);
    auto& r = t.add_component<plat::mesh_renderer>(tongue(length, radius));
    r.set_shared_materials({index % 2 == 0 ? colours.outer : colours.inner});
}

std::shared_ptr<plat::object_template> fire(const char* name) {
    auto made = std::make_shared<plat::object_template>(name);
    made->root().add_component<flame_flicker>();
    return made;
}

}  // namespace

std::shared_ptr<plat::object_template> dragon_breath() {
    auto made = fire("llamas");
    const flame_colours colours;
    // A quarter turn about x carries the cones' +y onto +z.
    const plat::quat forward = glm::angleAxis(glm::radians(90.0f), vec3(1, 0, 0));
    for (int i = 0; i < 5; ++i) {
        const float side = 0.12f * std::sin(2.1f * float(i));
        // Later tongues start further out but are shorter and wider: the first spans 0 to 3.0
        // along z, the last 0.4 to 2.0.
        add_tongue(made->root(), colours, i, {side, 0.05f * float(i % 2), 0.1f * float(i)}, forward,
                   3.0f - 0.35f * float(i), 0.18f + 0.12f * float(i));
    }
    return made;
}

std::shared_ptr<plat::object_template> wizard_fire() {
    auto made = fire("llamas2");
    made->root().transform().set_local_position({-0.17f, 1.28f, 0.15f});
    const flame_colours colours;
    for (int i = 0; i < 4; ++i) {
        // Steps of 1.6 radians, about 92 degrees, spread the four tongues round the circle.
        const float a = 1.6f * float(i);
        add_tongue(made->root(), colours, i, {0.04f * std::cos(a), 0.0f, 0.04f * std::sin(a)}, plat::identity_rotation(),
                   0.35f - 0.05f * float(i), 0.09f);
    }
    return made;
}

std::shared_ptr<plat::object_template> ground_fire() {
    auto made = fire("incendio");
    const flame_colours colours;
    for (int i = 0; i < 7; ++i) {
        const float a = 0.9f * float(i);
        // The first tongue is the tall middle one; the other six stand round it at 0.45.
        const float r = i == 0 ? 0.0f : 0.45f;
        add_tongue(made->root(), colours, i, {r * std::cos(a), -0.5f, r * std::sin(a)}, plat::identity_rotation(),
                   i == 0 ? 1.1f : 0.7f, i == 0 ? 0.3f : 0.2f);
    }
    return made;
}

}  // namespace content
