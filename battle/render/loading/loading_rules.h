#pragma once

#include "battle/render/crowd/detail_bands.h"
#include "battle/sim/vec3.h"

#include <array>
#include <string_view>

// The pure rules of battle loading: which terrain a map loads, the level-of-detail
// distances of a quality setting, the points of the field's limits line, soldier counts.
namespace loading_rules {

struct map_terrain {
    int suelo = 8;                  // "mess/suelo<n>.prefab"
    int lightmap = 0;
    std::string_view pisada;        // the footstep clip's field
    bool terrain_on_child = false;  // the terrain component sits on a child of the object
};
map_terrain terrain_of(int mapa);

// The map's trees that count as obstacles, by prototype: map 1 keeps only prototype 6,
// map 0 drops prototype 2.
bool tree_counts(int mapa, int prototype);

// Each product of the quality c (0 to 1) rounded half to even before its constant.
crowd::distancias_calidad distances_of(float calidad);

// The limits line's 400 points on the ground plane (x, z), in order round the field.
inline constexpr int limits_points = 400;
std::array<sim::vec3, limits_points> limits_line_ground();

// Two thirds of a slot's soldiers, half to even.
int sizepor_of(int soldiers);

}  // namespace loading_rules
