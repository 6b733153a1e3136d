#pragma once

#include "platform/content/content_registry.h"

#include <string>
#include <vector>

namespace content {

enum class asset_kind { object_template, mesh, material, texture, sprite, audio_clip };

struct registered_asset {
    std::string name;  // a content key, or a built-in resource's name
    asset_kind kind;
    bool builtin = false;
};

// Registers every generated asset under the content keys and built-in names the game
// loads. Nothing is generated here: each asset is made on its first load, the same on
// every run. Returns what it registered.
std::vector<registered_asset> register_content(plat::content_registry& registry);

}  // namespace content
