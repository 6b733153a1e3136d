#pragma once

#include "battle/render/crowd/baked_animation.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/render/mesh.h"

#include <memory>
#include <optional>
#include <vector>

// The baked animation of one troop model, made once per faction and troop type and shared
// by every division of that pair, whatever its team: divisions differ only in their
// materials. The battle's bake-set cache owns it; its meshes go with it.
struct bake_set {
    // States 0..9 in index order, at 30 frames a second (middle band) and 10 (far band).
    std::vector<animacion_estado> animaciones;
    std::vector<animacion_estado> animacioneslejos;
    animacion_estado_trans animacionestrans{tiempotransiciones, 9};
    animacion_estado_trans animacionestranslejos{tiempotransiciones, 3};
    // "death" in three phase groups; none when the model has no death clip.
    std::optional<animacion_estado> danimacion1, danimacion2, danimacion3;
    int dframes = 0;
    std::shared_ptr<plat::mesh> messdeathsuelo;   // last pose of "death": a lying body
    std::shared_ptr<plat::mesh> muylejos;         // first pose of "Idle": very far band
    std::shared_ptr<plat::mesh> muylejoscombate;  // first pose of "combat1"
    // The stopped model instances posed for the 30 and the 10 per second records.
    plat::handle<plat::scene_object> p, q;

    // Every state, both transition rates and both very far meshes were baked; a division
    // with a set that is not is drawn with animated objects only.
    bool complete() const;
};
