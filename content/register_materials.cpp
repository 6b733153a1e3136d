/*
 * Registers makers for three groups of materials, all under material_key. Team and mount names
 * come from the catalogue's rows and are gathered into maps first, so a name repeated across rows
 * is registered once per map; the shared ones come from a fixed list. The makers capture their
 * names and parameters by value, because the maps and the list are gone once registration returns.
 */
#include "content/content_keys.h"
#include "content/images/drawing.h"
#include "content/registration.h"
#include "content/render_assets.h"

#include <map>

namespace content {

namespace {

struct team_slot {
    int fraccion;
    int slot;
};

// Every team material name of the catalogue with the faction and slot it colours.
std::map<std::string, team_slot> team_material_names(const listasoldados& catalogue) {
    std::map<std::string, team_slot> names;
    for (const auto& row : catalogue.lista_soldados) {
        // The rows follow the slot numbers of team_colour: blue, red, green, violet. A colour has
        // two names in the catalogue, and both get the same look.
        const std::string* by_slot[4][2] = {{&row.materialazul, &row.materialazul2},
                                            {&row.materialrojo, &row.materialrojo2},
                                            {&row.materialverde, &row.materialverde2},
                                            {&row.materialvioleta, &row.materialvioleta2}};
        for (int slot = 0; slot < team_count; ++slot) {
            for (const std::string* name : by_slot[slot]) {
                // emplace keeps an existing entry, so when rows share a name the earliest one
                // decides its faction. Faction 8 is stored as 1, so a name shared by factions 1
                // and 8 gives the same palette whichever row comes first. Empty names mean no
                // material and are skipped.
                if (!name->empty()) names.emplace(*name, team_slot{palette_faction(row.fraccion), slot});
            }
        }
    }
    return names;
}

image ring(rgba c) {
    image img(64, 64);
    stroke(img, circle_outline({0.5f, 0.5f}, 0.42f, 48), 0.1f, c);
    return img;
}

void register_shared(registration& r) {
    struct shared_look {
        const char* name;
        std::function<std::shared_ptr<plat::material>(std::string)> make;
    };
    const shared_look looks[] = {
        {"Materials/limites", [](std::string n) { return flat_material(colour(1, 1, 1), std::move(n)); }},
        {"Materials/seleccione",
         [](std::string n) { return textured_material(ring(colour(.95f, .25f, .2f)), std::move(n), plat::shading::transparent); }},
        {"Materials/Shadow2",
         [](std::string n) { return textured_material(ring(colour(.95f, .85f, .3f)), std::move(n), plat::shading::transparent); }},
        {"Materials/circulo3", [](std::string n) { return flat_material(colour(1, 1, 1, .8f), std::move(n), plat::shading::transparent); }},
        {"Materials/circulo", [](std::string n) { return flat_material(colour(.91f, .2f, .16f), std::move(n)); }},
        {"Materials/cirulo2", [](std::string n) { return flat_material(colour(.3f, .85f, .35f), std::move(n)); }},
        {"Materials/vidaazul", [](std::string n) { return flat_material(team_colour(0), std::move(n)); }},
        {"Materials/vidaroja", [](std::string n) { return flat_material(team_colour(1), std::move(n)); }},
        {"Materials/vidaverde", [](std::string n) { return flat_material(team_colour(2), std::move(n)); }},
        {"Materials/vidavioleta", [](std::string n) { return flat_material(team_colour(3), std::move(n)); }},
    };
    for (const shared_look& l : looks) {
        const std::string name = l.name;
        // make is copied into the closure because looks is destroyed on return. Handing it the
        // same name keeps the material's own name equal to the one its key is built from.
        r.key<plat::material>(material_key(name), [make = l.make, name] { return make(name); });
    }
}

}  // namespace

void register_materials(registration& r) {
    for (const auto& [name, team] : team_material_names(r.catalogue())) {
        r.key<plat::material>(material_key(name), [name, team] { return team_material(team.fraccion, team.slot, name); });
    }
    std::map<std::string, mount_coat> mounts;
    for (const auto& row : r.catalogue().lista_soldados) {
        // As with team names, the first row that uses a mount material fixes its coat, and an
        // empty name adds nothing.
        if (!row.material2.empty()) mounts.emplace(row.material2, coat_of(row.fraccion));
    }
    for (const auto& [name, coat] : mounts) {
        r.key<plat::material>(material_key(name), [name, coat] { return mount_material(coat, name); });
    }
    register_shared(r);
}

}  // namespace content
