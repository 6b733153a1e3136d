#include "content/models/archetype.h"

namespace content {

archetype archetype_of(int tipo) {
    switch (tipo) {
        case 0: return archetype::king;
        case 2: return archetype::heavy_infantry;
        case 3: return archetype::archer;
        case 4: return archetype::cavalry;
        case 5: return archetype::wizard;
        case 6: return archetype::spearman;
        case 7: return archetype::dragon;
        case 8:
        case 9: return archetype::giant;
        default: return archetype::foot_soldier;
    }
}

troop_recipe recipe_of(const listasoldados::tiposoldado& row, int team) {
    troop_recipe s;
    s.kind = archetype_of(row.tipo);
    s.fraccion = row.fraccion;
    s.team = row.sintexturas ? team : 0;
    s.two_materials = row.materialauxiliar;
    // Giants of the Humans, Barbarians and High Humans stand upright in their own models;
    // the battle draws them without the tilt every other model takes.
    s.tilted = !(s.kind == archetype::giant && (row.fraccion == 1 || row.fraccion == 4 || row.fraccion == 8));
    return s;
}

}  // namespace content
