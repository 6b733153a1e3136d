#pragma once

#include "battle/render/crowd/instance_lists.h"
#include "platform/anim/animator.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"
#include "platform/render/line_strip.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_params.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

struct bake_set;

namespace plat {
class graphics;
}

// The drawing part of one division, at its division index (the simulation part is
// `soldados::tipo_division`): model, team materials and render settings, the shared baked
// set, the band lists, the floating flag and life bar, and for the local player the HUD
// marker and the order lines. Army decoding makes it. Scene objects belong to the battle
// scene and go with it; shared models, materials and baked sets belong to the battle's
// caches, so nothing here is destroyed or released by a division.
struct division_drawing {
    // ---------------------------------------------------------------- model and materials
    plat::handle<plat::scene_object> objeto;  // the troop model of "T-F-slot", inactive
    bool materialauxiliar = false;            // two materials: sub-mesh 1 team, 0 second
    std::shared_ptr<plat::material> material;
    std::shared_ptr<plat::material> materiallejos;
    std::shared_ptr<plat::material> material2;
    // Rows with one model per colour have no team materials, so no settings either.
    std::optional<plat::render_params> rp;
    std::optional<plat::render_params> rplejos;  // layer 10
    std::optional<plat::render_params> rp2;
    std::optional<plat::render_params> rp2lejos;

    // ---------------------------------------------------------------- baked animation
    // Null for kings, dragons and giants, which are always drawn with animated objects.
    bake_set* baked = nullptr;

    // ---------------------------------------------------------------- frame step
    // The instance lists (battle/render/crowd/instance_lists.h), kept by the frame step, and the
    // pool of inactive animated objects that near soldiers take and give back
    // (battle/render/crowd/near_pool.cpp).
    crowd::listas_division listas;
    std::vector<plat::handle<plat::scene_object>> buffer;
    std::vector<plat::handle<plat::animator>> bufferanim;
    // Draws the very far, middle and far lists, baking what they need (crowd_drawing.cpp).
    void imprimir_meshes(plat::graphics& g, int contframe, int contframe2) const;

    // ---------------------------------------------------------------- destination indicators
    // One matrix per soldier slot, the first one large: where the selected division's
    // soldiers are going. The controls place them; the frame step draws them.
    crowd::matrix_list puntosl;

    // ---------------------------------------------------------------- flag and life bar
    float barravidavalor = 1.0f;  // the life bar's value as last drawn
    plat::handle<plat::scene_object> bandera;       // the floating flag
    plat::handle<plat::scene_object> bandera2;      // its cloth
    plat::handle<plat::scene_object> banderanueva;  // the standard-bearer's pennant
    plat::handle<plat::scene_object> barravida;
    plat::handle<plat::renderer> rende;  // the cloth's renderer
    std::shared_ptr<plat::texture> tex, tex2, tex3;
    std::shared_ptr<plat::mesh> sombra;

    // ---------------------------------------------------------------- local player only
    plat::handle<plat::scene_object> marcador;
    plat::handle<plat::text> textomarcador;
    plat::handle<plat::image> imagenmarcador;
    plat::handle<plat::scene_object> activar;
    plat::handle<plat::scene_object> linerendererobjeto, linerendererobjeto2;
    plat::handle<plat::line_strip> lineRenderer, lineRenderer2;

    // Drawn in the middle, far and very far bands from a complete baked set with its team
    // material; otherwise every visible soldier is near.
    bool eligible() const;
};
