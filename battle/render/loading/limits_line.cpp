/*
 * Builds the field's boundary strip and gives it a position, points and a plain colour before
 * anything is awaited, then swaps in the loaded material when it arrives. Heights are sampled from
 * the battle's terrain once, while the points are built, and count as 0 without a terrain.
 */
#include "battle/render/loading/limits_line.h"

#include "battle/render/loading/battle_loads.h"
#include "battle/render/loading/loading_rules.h"
#include "content/content_keys.h"

#include <numbers>
#include <vector>

namespace {

constexpr plat::vec4 limits_colour{0.9529412f, 0.6117647f, 0.07058824f, 1.0f};

float ground_at(const battle_drawing& d, float x, float z) {
    const plat::terrain* t = d.terreno.get();
    return t ? t->height_at(x, z) : 0.0f;
}

}  // namespace

plat::task<> draw_limits_line(battle_drawing& d) {
    plat::engine& e = d.engine();
    plat::scene_object& o = e.create_object("limites");
    o.transform().set_position({0.0f, ground_at(d, 0.0f, 0.0f), 0.0f});
    // A quarter turn about x points the object's z axis straight down, so a strip aligned to that
    // axis lies flat instead of standing up.
    o.transform().set_local_rotation(
        glm::angleAxis(std::numbers::pi_v<float> / 2.0f, plat::vec3(1.0f, 0.0f, 0.0f)));
    d.limites = o;
    auto& line = o.add_component<plat::line_strip>();
    line.alignment = plat::line_alignment::transform_z;
    line.start_width = line.end_width = 1.0f;
    line.start_color = line.end_color = limits_colour;
    std::vector<plat::vec3> points;
    for (const sim::vec3& p : loading_rules::limits_line_ground()) {
        points.push_back({p.x, ground_at(d, p.x, p.z) + 1.0f, p.z});
    }
    line.set_points(points);
    // The strip can be destroyed while the load is awaited, so it is looked up again through this
    // handle afterwards.
    const plat::handle<plat::line_strip> kept(line);
    auto load = load_for_battle<plat::material>(e, d, content::material_key("Materials/limites"));
    const loaded<plat::material> material = co_await load;
    if (plat::line_strip* l = kept.get(); l && material.asset) l->set_shared_material(material.asset, 0);
}
