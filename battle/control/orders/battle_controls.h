#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"
#include "platform/render/line_strip.h"

namespace control {
class order_sink;
}

// What the battle manager's selection and order code holds of the scene: the road its
// orders leave by, the pick's trigger box and circle, the clips of the selection and order
// sounds (played on the drawing's one-shot source), the box-mode icons.
// Every reference may be empty (a headless battle has none of them); whoever uses one
// tests it first.
namespace control {

struct battle_controls {
    battle_controls();
    ~battle_controls();
    // The road the camera's orders take, when the battle's set-up made it.
    std::unique_ptr<order_sink> ordenes;
    // The pick's trigger box: placed on each candidate soldier in turn and ray-tested
    // alone. Made by the first pick.
    plat::handle<plat::scene_object> caja;
    // The pick circle drawn around a ground pick, and the routine that hides it.
    plat::handle<plat::line_strip> circleRenderer;
    plat::handle<plat::scene_object> circleline;
    plat::routine_handle circlelinecor;

    std::shared_ptr<const plat::audio_clip> yesSound;
    // The move sound's clips, drawn in turn.
    std::shared_ptr<const plat::audio_clip> arrowSound, deadSound4, deadSound3, soulSound4;
    // The attack sound's clips.
    std::shared_ptr<const plat::audio_clip> stepSound, stepSound1, stepSound2, onitSound;

    // Box mode's icon and its close button on the HUD.
    plat::handle<plat::scene_object> cuadroicono;
    plat::handle<plat::scene_object> bhacercuadroclose;
};

}  // namespace control
