#pragma once

// A battle under the camera for the gesture tests: a flat 600-unit field, a deployed battle
// whose fixed steps run in the loop, and the main camera readied as an offline battle
// readies it, reading touches injected frame by frame.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "battle/control/camera/battle_camera_setup.h"
#include "battle/control/camera/camara.h"
#include "battle/control/camera/world_vectors.h"
#include "battle/control/flow/battle_manager.h"
#include "battle/sim/battle_setup.h"
#include "battle/sim/soldados.h"
#include "support/control/control_fixture.h"
#include "platform/core/headless_runner.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/terrain/terrain.h"

namespace control_test {

// A deployed battle in the manager whose soldiers have marched into their slots and stand
// there, drawn near, as the frame step draws soldiers close to the camera.
inline void stand_in_slots(control::battle_manager& m, std::initializer_list<sim::division_inicial> divisiones) {
    soldados& b = m.batalla;
    sim::preparar_escena(b);
    const std::vector<sim::division_inicial> lista(divisiones);
    sim::preparar_batalla(b, 2, lista);
    sim::desplegar_batalla(b);
    b.empezada = true;
    const auto marching = [&] {
        for (const soldados::soldado& s : b.soldiers) {
            if (s.variable.tiempos != 0) return true;
        }
        return false;
    };
    for (int paso = 0; paso < 10000 && marching(); ++paso) b.fixed_step();
    EXPECT_FALSE(marching()) << "the divisions never settled into their slots";
    battle_drawing& d = m.dibujo;
    d.soldiers.assign(b.soldiers.size(), {});
    d.vistas.assign(b.soldiers.size(), {});
    b.vista.soldados = d.vistas.data();
    for (std::size_t i = 0; i < b.soldiers.size(); ++i) {
        d.soldiers[i].posicionesimp = b.soldiers[i].posicionesimpbuena;
        d.vistas[i].cerca = true;
    }
    d.divisiones.resize(b.divisioneslista.size());
    m.flujo.marcadores.assign(b.divisioneslista.size(), {});
    m.flujo.ordenes.assign(b.divisioneslista.size(), 0);
    m.sesion.Playerss = b.Playerss;
}

// Puts a soldier at a world point, in the contact grid and where it is drawn.
inline void move_soldier(control::battle_manager& m, int soldado, sim::vec3 en) {
    soldados& b = m.batalla;
    soldados::soldado& s = b.soldiers[static_cast<std::size_t>(soldado)];
    b.leave_footprint(s.variable);
    s.variable.posiciones = en * soldados::milfloat;
    b.enter_footprint(s.variable);
    m.dibujo.soldiers[static_cast<std::size_t>(soldado)].posicionesimp = en;
    s.posicionesimpbuena = en;
}

struct camera_pose {
    plat::vec3 position{300.0f, 20.0f, 60.0f};
    float pitch = 30.0f;
    float yaw = 0.0f;
};

class gesture_rig {
public:
    static constexpr double frame_seconds = 0.05;

    explicit gesture_rig(std::initializer_list<sim::division_inicial> divisiones,
                         camera_pose pose = {}) {
        plat::screen::set_size(1280, 720);
        plat::engine& e = runner.engine();
        e.on_input([this] { toques.sample(); });
        terreno = &e.create_object("terreno").add_component<plat::terrain>();
        terreno->set_size(600.0f, 600.0f);
        manager = &e.create_object("soldados").add_component<control::battle_manager>();
        stand_in_slots(*manager, divisiones);
        b = &manager->batalla;
        flujo = &manager->flujo;

        plat::scene_object& o = e.create_object("Main Camera");
        o.transform().set_position(pose.position);
        o.transform().set_rotation(plat::euler_degrees({pose.pitch, pose.yaw, 0.0f}));
        cam = &o.add_component<plat::camera>();
        cam->is_main = true;
        c = &o.add_component<camara>();
        control::ready_offline_camera(*c, *flujo, {&toques, terreno, nullptr});
        control::start_controls(*c);
        manager->dibujo.poscamara = control::to_sim(pose.position);
    }

    // The screen point where the camera sees a world point.
    plat::vec2 screen_of(sim::vec3 world) const {
        return plat::vec2(cam->world_to_screen_point(control::to_plat(world)));
    }
    plat::vec2 screen_of_soldier(int soldado) const {
        return screen_of(manager->dibujo.soldiers[static_cast<std::size_t>(soldado)].posicionesimp);
    }

    void frames(int n = 1) { runner.run_frames(n, frame_seconds); }

    void down(plat::vec2 p, int finger = 0) { toques.inject_finger_down(finger, p); }
    void move(plat::vec2 p, int finger = 0) { toques.inject_finger_move(finger, p); }
    void up(plat::vec2 p, int finger = 0) { toques.inject_finger_up(finger, p); }

    // A finger down at `p`, held for `held` frames, then lifted there.
    void tap(plat::vec2 p, int held = 1) {
        down(p);
        frames(held);
        up(p);
        frames();
    }
    // The mouse's button held down at `from`, moved to `to` and let go there.
    void mouse_drag(plat::mouse_button boton, plat::vec2 from, plat::vec2 to) {
        toques.inject_mouse_move(from);
        toques.inject_mouse_button(boton, true);
        frames();
        toques.inject_mouse_move(to);
        frames(8);
        toques.inject_mouse_button(boton, false);
        frames();
    }
    plat::headless_runner runner;
    plat::input toques;
    control::battle_manager* manager = nullptr;
    soldados* b = nullptr;
    control::battle_flow* flujo = nullptr;
    plat::terrain* terreno = nullptr;
    plat::camera* cam = nullptr;
    camara* c = nullptr;
};

// Two own divisions of nine side by side in front of the camera, 20 units up, and an enemy
// division beyond them.
inline gesture_rig two_and_an_enemy() {
    return gesture_rig({{1, 1, 2, {300, 0, 150}, 0, 9},
                        {1, 1, 2, {285, 0, 150}, 0, 9},
                        {1, 1, 2, {300, 0, 185}, 1, 9}},
                       {{300.0f, 20.0f, 110.0f}, 30.0f, 0.0f});
}

inline int leader(const soldados& b, int division) { return b.divisioneslista[division].soldado; }

}  // namespace control_test
