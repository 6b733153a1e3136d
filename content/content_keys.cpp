/*
 * Builds the strings by which content is looked up, from type, faction, slot and similar numbers
 * or a name. The functions ending in _key return a full path, with content_root in front and a
 * file extension behind; those ending in _name return the bare path with neither. Models and LOD
 * meshes have both forms, the key wrapping the name so the two can't drift apart.
 */
#include "content/content_keys.h"

namespace content {

namespace {

// Adds no separator, so a slash between root and path must already be in one of them.
std::string rooted(std::string_view path) {
    std::string key(content_root);
    key.append(path);
    return key;
}

// The dash keeps pairs distinct: 1 and 12 give "1-12", 11 and 2 give "11-2".
std::string type_faction(int tipo, int fraccion) {
    return std::to_string(tipo) + "-" + std::to_string(fraccion);
}

}  // namespace

std::string model_key(std::string_view modelo) {
    return rooted(builtin_model_name(modelo)) + ".prefab";
}

std::string builtin_model_name(std::string_view modelo) {
    return "modelos/" + std::string(modelo);
}

std::string lod_mesh_key(int level, int tipo, int fraccion) {
    return rooted(builtin_lod_mesh_name(level, tipo, fraccion)) + ".asset";
}

// Level 1, tipo 3, fraccion 2 give "mesh1/3-2".
std::string builtin_lod_mesh_name(int level, int tipo, int fraccion) {
    return "mesh" + std::to_string(level) + "/" + type_faction(tipo, fraccion);
}

std::string material_key(std::string_view name) { return rooted(name) + ".mat"; }

std::string terrain_key(int suelo) {
    return rooted("mess/suelo" + std::to_string(suelo) + ".prefab");
}

// The slot indexes portrait_folders unchecked, so callers must keep it in range.
std::string portrait_key(int slot, int tipo, int fraccion) {
    return rooted(std::string(portrait_folders[slot]) + "/" + type_faction(tipo, fraccion) + ".png");
}

// The suffix lands before the extension; an empty one leaves just the number.
std::string flag_key(int tipo, std::string_view suffix) {
    return rooted("banderas/infanteria" + std::to_string(tipo) + std::string(suffix) + ".png");
}

std::string king_flag_key(std::string_view suffix) {
    return rooted("banderas/rey" + std::string(suffix) + ".png");
}

// Slot and pattern join without a separator: 1 and 2 give "p12".
std::string pennant_key(int slot, int pattern) {
    return rooted("banderas/p" + std::to_string(slot) + std::to_string(pattern) + ".tga");
}

std::string clan_sprite_name(int fraccion) { return "imagenes/clan" + std::to_string(fraccion); }

std::string troop_marker_sprite_name(int tipo) {
    return "imagenes/marcador/infanteria" + std::to_string(tipo);
}

std::string grass_texture_name(int index) { return "objetos/Grass" + std::to_string(index); }

std::string sound_name(std::string_view field) { return "sounds/" + std::string(field); }

std::string transition_picture_name(int n) { return "menus/loading" + std::to_string(n); }

std::string category_picture_name(std::string_view imagen) { return "imagenes/" + std::string(imagen); }

std::string king_picture_name(int fraccion) { return "imagenes/reyes/clan" + std::to_string(fraccion); }

}  // namespace content
