#pragma once

#include <string>
#include <string_view>

// The keys under which the game loads its content. Keys loaded by content root start
// with `content_root`; built-in resources have no root and no extension.
namespace content {

inline constexpr std::string_view content_root = "Assets/Resources_moved/";

// The portrait folder and the flag letter of each player slot (blue, red, green, violet).
inline constexpr std::string_view portrait_folders[4] = {"capturas", "capturas2", "capturas3",
                                                         "capturas4"};
inline constexpr std::string_view team_letters[4] = {"a", "r", "v", "o"};

std::string model_key(std::string_view modelo);
std::string builtin_model_name(std::string_view modelo);
// "mesh2" or "mesh3" for the middle and far poses of troop type `tipo` of a faction.
std::string lod_mesh_key(int level, int tipo, int fraccion);
std::string builtin_lod_mesh_name(int level, int tipo, int fraccion);
std::string material_key(std::string_view name);
std::string terrain_key(int suelo);
// Kings are filed under troop type 0.
std::string portrait_key(int slot, int tipo, int fraccion);
std::string flag_key(int tipo, std::string_view suffix);
std::string king_flag_key(std::string_view suffix);
std::string pennant_key(int slot, int pattern);
std::string clan_sprite_name(int fraccion);
std::string troop_marker_sprite_name(int tipo);
std::string grass_texture_name(int index);
// A sound clip by the name of the field that holds it, such as "stepSound4".
std::string sound_name(std::string_view field);

}  // namespace content
