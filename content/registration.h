/*
 * Passes makers on to the content registry while keeping a list of what was registered. The
 * register_ functions share one registration object: they read the catalogue through it and add
 * assets by key, by built-in name or both. Once they are done, take hands the list to the caller.
 */
#pragma once

#include "battle/sim/listasoldados.h"
#include "content/register_content.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/object_template.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"

#include <functional>
#include <memory>

namespace content {

// Has no body, so registering a type without a specialisation below fails to build.
template <class T>
constexpr asset_kind kind_of();
template <>
constexpr asset_kind kind_of<plat::object_template>() { return asset_kind::object_template; }
template <>
constexpr asset_kind kind_of<plat::mesh>() { return asset_kind::mesh; }
template <>
constexpr asset_kind kind_of<plat::material>() { return asset_kind::material; }
template <>
constexpr asset_kind kind_of<plat::texture>() { return asset_kind::texture; }
template <>
constexpr asset_kind kind_of<plat::sprite>() { return asset_kind::sprite; }
template <>
constexpr asset_kind kind_of<plat::audio_clip>() { return asset_kind::audio_clip; }

// What each family of generated content registers through.
class registration {
public:
    // Both arguments are kept as references, so the registry and the catalogue must outlive this
    // object.
    registration(plat::content_registry& registry, const listasoldados& catalogue)
        : registry_(registry), catalogue_(catalogue) {}

    const listasoldados& catalogue() const { return catalogue_; }

    // Callers have to name T, as it cannot be deduced from a lambda.
    template <class T>
    void key(std::string key, std::function<std::shared_ptr<T>()> make) {
        // Recorded before the next line moves key away; in the other order the list could receive
        // an empty name.
        made_.push_back({key, kind_of<T>(), false});
        registry_.provide<T>(std::move(key), std::move(make));
    }
    template <class T>
    void builtin(std::string name, std::function<std::shared_ptr<T>()> make) {
        made_.push_back({name, kind_of<T>(), true});
        registry_.provide_builtin<T>(std::move(name), std::move(make));
    }
    // Under a content key and as a built-in resource of the same maker.
    template <class T>
    void both(std::string key, std::string name, std::function<std::shared_ptr<T>()> make) {
        // make is copied here and moved only in the second call, so the order matters. The asset
        // ends up in the list twice, once per name.
        builtin<T>(std::move(name), make);
        this->key<T>(std::move(key), std::move(make));
    }

    // Moves the list out, so it belongs after the last registration.
    std::vector<registered_asset> take() { return std::move(made_); }

private:
    plat::content_registry& registry_;
    const listasoldados& catalogue_;
    std::vector<registered_asset> made_;
};

void register_models(registration& r);
void register_materials(registration& r);
void register_pictures(registration& r);
void register_sounds(registration& r);
void register_battlefields(registration& r);
void register_templates(registration& r);

}  // namespace content
