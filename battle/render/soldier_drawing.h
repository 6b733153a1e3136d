#pragma once

#include "battle/render/crowd/instance_lists.h"
#include "battle/sim/animation_hash.h"
#include "battle/sim/vec3.h"
#include "platform/anim/animator.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

// The drawing part of one soldier, at its soldier index (the simulation part is
// `soldados::soldado`, its view for the tick `sim::vista_soldado`): where and how it is
// drawn, its band, the pooled animated object it holds while it is near, and that
// object's controller.
struct soldier_drawing {
    sim::vec3 rotacion;       // drawn heading
    sim::vec3 posicionesimp;  // drawn position, world units
    float rotavel = 0.0f;     // radians a frame of the turn under way
    float altura = 0.0f;      // the ground under it, plus a little
    int estadosant = sim::hash_estado("Idle");  // the state it is listed and drawn under
    int preestados = -1;      // 1 while a baked transition is listed
    bool muylejos = false;
    bool lejos = false;
    bool precerca = false;    // near enough to turn near when its turn comes
    bool procesarmuerte = false;  // its death has been handed over
    bool visto_al_morir = false;  // it was in view when its death was handed over
    bool combate2 = false;
    plat::mat4 matrix{1.0f};        // its instance matrix
    plat::mat4 sombramatrix{1.0f};  // its shadow's

    plat::handle<plat::scene_object> objeto;
    plat::handle<plat::animator> anim;
    // Wizards and dragons: the fire they throw, made at their first throw.
    plat::handle<plat::scene_object> fuego;

    // The frame step's bookkeeping: where its instance matrix is listed, and whether its
    // shadow is.
    crowd::lugar listado;
    bool sombra = false;
};
