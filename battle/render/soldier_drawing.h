#pragma once

#include "battle/render/crowd/instance_lists.h"
#include "platform/anim/animator.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

// The drawing part of one soldier, at its soldier index: the pooled animated object it
// holds while it is near, and that object's controller.
struct soldier_drawing {
    plat::handle<plat::scene_object> objeto;
    plat::handle<plat::animator> anim;
    // Wizards and dragons: the fire they throw, made at their first throw.
    plat::handle<plat::scene_object> fuego;

    // The frame step's bookkeeping: where its instance matrix is listed, and whether its
    // shadow is.
    crowd::lugar listado;
    bool sombra = false;
};
