#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/render/crowd/baked_animation.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_params.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

// `entrada.tipo_division_entrada`: one division's preview on the army map. Its soldiers
// stand as objects (kings, and the troop types with a model of their own) or as matrices
// drawn instanced from one baked pose (`modoinsta`); each has a shadow matrix. The idle
// animation of an instanced preview is the battle's baked state record, re-baked from the
// pose source only when the loop frame changes.
struct tipo_division_entrada {
    std::string nombre;
    int tipo = 0;
    // Each soldier's offset from the division object: x, ground height + 0.05, z.
    std::vector<plat::vec3> soldados;
    std::optional<animacion_estado> animacion;
    int cantidad = 0;
    bool modoinsta = false;
    std::vector<plat::handle<plat::scene_object>> modo0;
    std::vector<plat::mat4> modo1;
    std::vector<plat::mat4> sombras;
    plat::vec3 escalasombra{1.0f};
    bool materialauxiliar = false;
    std::shared_ptr<plat::material> material;
    std::shared_ptr<plat::material> material2;
    std::shared_ptr<plat::mesh> muylejos;
    std::shared_ptr<plat::mesh> lejos;
    plat::handle<plat::scene_object> bandera;
    plat::handle<plat::scene_object> banderanueva;
    plat::handle<plat::renderer> bandera2;
    std::shared_ptr<plat::texture> matbandera1;
    std::shared_ptr<plat::texture> matbandera2;
    std::optional<plat::render_params> rp;
    std::optional<plat::render_params> rp2;
    // The instanced preview's posed model: it goes with the preview.
    plat::handle<plat::scene_object> pose_source;
    // Where the second flag stands: the first soldier's offset.
    plat::vec3 primero{0.0f};
};

// The placement of soldier offset `p` of a division object at `o`: upright, and its
// shadow lying flat, `escala` across.
plat::mat4 soldier_matrix(plat::vec3 o, plat::vec3 p);
plat::mat4 shadow_matrix(plat::vec3 o, plat::vec3 p, plat::vec3 escala);
