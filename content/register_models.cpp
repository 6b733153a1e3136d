#include "content/content_keys.h"
#include "content/models/troop_model.h"
#include "content/registration.h"
#include "content/render_assets.h"

namespace content {

namespace {

// The models of a catalogue row for each player slot: four for the rows with a model per
// colour, else one.
std::vector<std::pair<std::string, int>> models_of(const listasoldados::tiposoldado& row) {
    if (!row.sintexturas) return {{row.modelo, 0}};
    return {{row.modelo, 0}, {row.modelo2, 1}, {row.modelo3, 2}, {row.modelo4, 3}};
}

// Until the game puts a team material on it, a model wears blue, and a mounted model
// with two materials its mount's coat in the first slot.
std::vector<std::shared_ptr<plat::material>> own_materials(const troop_recipe& recipe, const std::string& name) {
    std::vector<std::shared_ptr<plat::material>> materials;
    if (recipe.two_materials) materials.push_back(mount_material(coat_of(recipe.fraccion), name + " mount"));
    materials.push_back(team_material(recipe.fraccion, recipe.team, name));
    return materials;
}

void register_lod_meshes(registration& r) {
    for (int tipo = 1; tipo <= 6; ++tipo) {
        for (int fraccion = 1; fraccion <= faction_count; ++fraccion) {
            const troop_recipe recipe = recipe_of(r.catalogue().devolver_soldado(tipo, fraccion), 0);
            for (const auto& [level, number] : {std::pair{detail::middle, 2}, std::pair{detail::far, 3}}) {
                const std::string name = builtin_lod_mesh_name(number, tipo, fraccion);
                r.both<plat::mesh>(lod_mesh_key(number, tipo, fraccion), name,
                                   [recipe, level, name] { return make_troop_mesh(make_rig(recipe), level, name); });
            }
        }
    }
}

}  // namespace

void register_models(registration& r) {
    for (const auto& row : r.catalogue().lista_soldados) {
        for (const auto& [name, team] : models_of(row)) {
            const troop_recipe recipe = recipe_of(row, team);
            r.both<plat::object_template>(model_key(name), builtin_model_name(name), [recipe, name] {
                return make_troop_template(recipe, name, own_materials(recipe, name));
            });
        }
    }
    register_lod_meshes(r);
}

}  // namespace content
