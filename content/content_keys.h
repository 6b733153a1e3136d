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

// The pictures of the shell and the menus, built-in sprites.
inline constexpr std::string_view loading_ring_name = "menus/circulo";
inline constexpr std::string_view maker_logo_name = "menus/logo";
inline constexpr std::string_view intro_background_name = "menus/imagencarga";
inline constexpr std::string_view intro_soldier_names[2] = {"menus/soldado1", "menus/soldado2"};
inline constexpr std::string_view menu_background_name = "menus/fondo";
// "menus/loading0" to "menus/loading5".
std::string transition_picture_name(int n);
// "imagenes/reyes/clan" + the faction id: the king of the status panel.
std::string king_picture_name(int fraccion);
// "imagenes/" + a faction's or troop type's picture name ("clan1", "tipo0"): the ARMY
// section's category buttons.
std::string category_picture_name(std::string_view imagen);
inline constexpr std::string_view lock_picture_name = "imagenes/candado";
// The tutorial, a still picture loaded by this key where a phone plays a video.
inline constexpr std::string_view tutorial_video_key = "Assets/imagesfondos/tutorialfinal.mp4";

}  // namespace content
