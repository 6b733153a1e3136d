/*
 * Models houses and a walled block out of boxes and sets them on the terrain as separate objects.
 * Each model is built round its own origin, and the object's position then carries it to its
 * place. The boxes are coloured by palette cell, so the material passed in has to hold the nature
 * palette.
 */
#include "content/terrain/buildings.h"

#include "content/models/mesh_builder.h"
#include "content/models/render_mesh.h"
#include "content/terrain/battlefield_layout.h"
#include "content/terrain/battlefield_look.h"
#include "platform/render/mesh_renderer.h"

namespace content {

namespace {

using plat::vec3;

part cell(nature n) { return part(cell_of(n)); }

// A house of about 8 x 8 units standing on its origin, its door facing -z.
void house(mesh_builder& b, vec3 at, float size) {
    const float w = 8.0f * size, h = 4.5f * size;
    // The box is given by its centre, so half the height lifts it onto the ground.
    b.box(cell(nature::wall), at + vec3(0, h * 0.5f, 0), {w, h, w});
    // Two slabs tilted 35 degrees in opposite directions form the roof. At size 1 a slab is 5.28
    // deep, and half of that times cos 35 is 2.16, the same as its offset of 0.27 x 8, so the
    // slabs meet over the middle.
    for (int side = -1; side <= 1; side += 2) {
        const plat::quat slope = glm::angleAxis(glm::radians(side * 35.0f), vec3(1, 0, 0));
        b.box(cell(side < 0 ? nature::roof : nature::roof_dark), at + vec3(0, h + w * 0.2f, side * w * 0.27f),
              {w * 1.1f, 0.35f, w * 0.66f}, slope);
    }
    b.box(cell(nature::timber), at + vec3(0, h * 0.3f, -w * 0.5f), {w * 0.2f, h * 0.6f, 0.2f});
    b.box(cell(nature::window), at + vec3(w * 0.3f, h * 0.6f, -w * 0.5f), {w * 0.15f, h * 0.2f, 0.2f});
}

// A square of walls 80 units across with houses inside and a gate toward -z.
void walled_block(mesh_builder& b) {
    const float half = 40.0f, height = 2.5f, thick = 1.0f;
    b.box(cell(nature::rock_dark), {0, height * 0.5f, half}, {2 * half, height, thick});
    b.box(cell(nature::rock_dark), {half, height * 0.5f, 0}, {thick, height, 2 * half});
    b.box(cell(nature::rock_dark), {-half, height * 0.5f, 0}, {thick, height, 2 * half});
    // Each front wall is 36 long and centred 22 from the middle, reaching from 4 to 40; the gap of
    // 8 between them is the gate.
    b.box(cell(nature::rock_dark), {-half * 0.55f, height * 0.5f, -half}, {half * 0.9f, height, thick});
    b.box(cell(nature::rock_dark), {half * 0.55f, height * 0.5f, -half}, {half * 0.9f, height, thick});
    for (const vec3 at : {vec3(-20, 0, 18), vec3(18, 0, 20), vec3(-18, 0, -15), vec3(20, 0, -12), vec3(0, 0, 5)}) {
        house(b, at, 1.2f);
    }
}

void add_building(plat::scene_object& parent, const char* name, plat::vec2 world, const plat::height_field& heights,
                  const mesh_data& mesh, const std::shared_ptr<plat::material>& material) {
    plat::scene_object& o = parent.create_child(name);
    // World positions become local ones, (500, 300) turning into (800, 600), which needs the
    // terrain's object to stand at the terrain origin. The height is read at that single point,
    // and the building stays level.
    const float x = world.x - terrain_origin, z = world.y - terrain_origin;
    o.transform().set_local_position({x, heights.height_at(x, z), z});
    auto& r = o.add_component<plat::mesh_renderer>(to_render_mesh(mesh, name));
    r.set_shared_materials({material});
}

}  // namespace

void add_village(plat::scene_object& terrain_object, const plat::height_field& heights,
                 const std::shared_ptr<plat::material>& material) {
    plat::scene_object& buildings = terrain_object.create_child("edificios");
    mesh_builder one_house;
    house(one_house, {0, 0, 0}, 1.0f);
    // The data is taken once and serves all four houses, though each gets its own render mesh from
    // it.
    const mesh_data house_mesh = one_house.take();
    for (const plat::vec2 at : {plat::vec2(90, 300), plat::vec2(120, 470), plat::vec2(560, 150), plat::vec2(560, 440)}) {
        add_building(buildings, "casa", at, heights, house_mesh, material);
    }
    mesh_builder block;
    walled_block(block);
    add_building(buildings, "manzana", {500, 300}, heights, block.take(), material);
}

}  // namespace content
