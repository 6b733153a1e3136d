#pragma once

#include "battle/render/crowd/bake_set.h"
#include "battle/render/division_drawing.h"
#include "battle/render/crowd/frame_state.h"
#include "battle/render/soldier_drawing.h"
#include "battle/sim/battle_setup.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/handle.h"
#include "platform/core/object_template.h"
#include "platform/core/scene_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_params.h"
#include "platform/terrain/terrain.h"

#include <functional>
#include <map>
#include <set>
#include <string_view>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The battle's drawing state, owned by the battle manager (`soldados::drawing`) and made
// on first use: the caches of shared content, the drawing records of divisions and
// soldiers, the terrain, and the scene's shared meshes, materials and render settings.
//
// Every shared thing has one owner. The caches own the troop models (as scene objects of
// the battle scene), the team materials and the baked sets; divisions only point at
// them, so whatever tears the battle down releases each once.
struct battle_drawing {
    // ---------------------------------------------------------------- caches
    // Troop model instances by "T-F-slot".
    std::map<std::string, plat::handle<plat::scene_object>> objetos;
    // Team and second materials in load order, with their catalogue names.
    std::vector<std::shared_ptr<plat::material>> materiales;
    std::vector<std::string> materialesnombre;
    // Baked sets by (faction, troop type).
    std::map<std::pair<int, int>, std::unique_ptr<bake_set>> horneados;

    // ---------------------------------------------------------------- loads
    // Every asset the battle's loads took, held until the battle closes.
    std::vector<std::shared_ptr<const void>> held_content;
    // Frames each load waits before it starts; tests vary it to prove loading the same
    // armies gives the same battle whatever the loads take.
    std::function<int(std::string_view key)> frames_before_load;
    // Divisions decoded so far, in division order; loading creates them in the battle.
    std::vector<sim::division_inicial> decoded;
    // HUD pieces found missing, each reported once.
    std::set<std::string, std::less<>> missing_hud;

    // ---------------------------------------------------------------- records
    std::vector<division_drawing> divisiones;  // at the division indices
    std::vector<soldier_drawing> soldiers;     // at the soldier indices

    // ---------------------------------------------------------------- terrain
    plat::handle<plat::scene_object> terrenob;
    plat::handle<plat::terrain> terreno;
    plat::handle<plat::scene_object> limites;  // the field's limits line
    std::shared_ptr<plat::audio_clip> pisada;  // the map's footstep clip

    // ---------------------------------------------------------------- scene and shared
    std::shared_ptr<plat::mesh> sombramesh;
    std::shared_ptr<plat::mesh> flechamesh;
    std::shared_ptr<plat::mesh> bandera;  // destination indicators' mesh
    std::shared_ptr<plat::material> materialsombra;
    std::shared_ptr<plat::material> materialflecha;
    std::shared_ptr<plat::material> banderamat;
    std::shared_ptr<plat::object_template> banderamarca;
    std::shared_ptr<plat::object_template> banderamarca2;
    std::shared_ptr<plat::material> materialseleccion;
    std::shared_ptr<plat::material> materialseleccion2;
    std::shared_ptr<plat::material> circulo1;
    std::shared_ptr<plat::material> circulo2;
    plat::render_params rpsombra;
    plat::render_params rpseleccionar;
    plat::render_params rpseleccionar2;
    plat::render_params rpbandera;  // layer 9
    plat::render_params rpflecha;   // layer 8

    // ---------------------------------------------------------------- frame step
    // battle/render/crowd/frame_step.cpp and the files it names.
    crowd::estado_frame frame;
};
