#pragma once

#include <functional>

#include "battle/control/flow/battle_flow.h"
#include "battle/render/battle_drawing.h"
#include "battle/session/battle_session.h"
#include "battle/sim/soldados.h"
#include "platform/core/component.h"

namespace control {

// The battle manager: the component on the battle scene's object "soldados" that owns the
// battle's simulation, its session, its drawing and its flow, and drives them. Each fixed
// step runs the simulation's fixed step with the battle's elapsed time and then hands the
// events it recorded to the flow; each frame the drawing takes its picture, the flow hears
// what it saw, and the markers and the HUD follow. Routines and loading tasks of the
// drawing and the flow run on this component, so they end with the battle scene.
class battle_manager final : public plat::component {
public:
    battle_manager();

    soldados batalla;
    battle_session sesion;
    battle_drawing dibujo{batalla, sesion};
    battle_flow flujo{batalla, dibujo, sesion};

    // Called after every fixed step that completed a tick, with the tick just completed;
    // the app's battle jobs watch the battle through it.
    std::function<void(int tick)> on_tick;
    // Whether tick `tick` may begin yet: online, the lockstep horizon. While it may not,
    // fixed steps leave the battle as it is and drawing goes on. Empty: always.
    std::function<bool(int tick)> tick_gate;

    // The battle's elapsed time as its time limit counts it: real seconds since loading,
    // or, online, the ticks (tick 15 000 stands for the limit's 900 seconds), so that every
    // peer ends at the same tick with the same winner.
    float elapsed() const;
    bool tiempo_por_ticks = false;
    static constexpr int ticks_limite_online = 15000;

    // One fixed step of the battle, as every fixed step of the loop takes it: the
    // simulation's step, then the events it recorded to the flow; after a grid refresh
    // tick the time bar shows the elapsed time.
    void step_battle();
    // What the frame step reads of the controls: the camera it draws for and its pose, the
    // selection, and a released selection box in viewport coordinates.
    void feed_the_frame();

protected:
    void fixed_update() override;
    void update() override;

private:
    void watch_loading();
};

// The loaded battle scene's manager; null while none is loaded.
battle_manager* battle_manager_of(const plat::engine& e);

}  // namespace control
