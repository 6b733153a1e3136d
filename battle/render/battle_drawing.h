#pragma once

#include "battle/render/crowd/bake_set.h"
#include "battle/render/crowd/detail_bands.h"
#include "battle/render/crowd/frame_state.h"
#include "battle/render/division_drawing.h"
#include "battle/render/soldier_drawing.h"
#include "battle/session/battle_session.h"
#include "battle/sim/division_inicial.h"
#include "battle/sim/view_hints.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/object_template.h"
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"
#include "platform/core/task.h"
#include "platform/render/bounds.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_params.h"
#include "platform/terrain/terrain.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class soldados;

namespace plat {
class animator;
class camera;
class engine;
class prefs_store;
class skinned_mesh_renderer;
}  // namespace plat

// The battle's drawing: everything that turns the simulation's state into its picture and
// sound, and loads what that takes. It reads the simulation and the session and writes
// neither, but for the presentation requests it plays (the soldier records' request
// fields) and the view it publishes to the tick (`vistas`). Loading is the one place that
// sets the simulation up, from the armies it is given.
//
// Every shared thing has one owner. The caches own the troop models (as scene objects of
// the battle scene), the team materials and the baked sets; divisions only point at
// them, so whatever tears the battle down releases each once.
//
// It is owned by the battle manager, whose component runs its routines and loading tasks,
// so they end with the battle scene; without an owner (a test of the drawing alone) no
// routine starts.
struct battle_drawing {
    battle_drawing(soldados& batalla, battle_session& sesion) : b(batalla), session(sesion) {}
    battle_drawing(const battle_drawing&) = delete;
    battle_drawing& operator=(const battle_drawing&) = delete;

    soldados& b;
    battle_session& session;
    plat::component* dueno = nullptr;     // runs the routines and tasks below
    plat::prefs_store* prefs = nullptr;   // the app's stored preferences, set by the scene

    plat::engine& engine() const { return dueno->engine(); }
    plat::routine_handle start_routine(plat::routine r) const;
    plat::routine_handle start_task(plat::task<> t) const;

    // ---------------------------------------------------------------- settings in force
    crowd::distancias_calidad calidad;  // from the stored quality (`configurarcalidad`)
    bool sonidos = true;                // the battle's sounds play
    void configurarcalidad();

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

    // ---------------------------------------------------------------- battle loading
    // battle/render/loading: battle_loading.cpp (rungame), quality.cpp (configurarcalidad),
    // shared_materials.cpp (materialesinicio), division_creation.cpp
    // (crearejercitodivision), scene_pieces.cpp (scene_start).
    bool todolisto = false;     // shared materials ready
    bool hechorungame = false;  // a battle has been loaded into this scene
    bool todocargado = false;   // armies, soldiers and obstacles exist
    float tiempoinicio = 0.0f;  // real seconds since app start when the battle was loaded
    // Why loading stopped before `todocargado`; the battle then never starts.
    std::optional<std::string> load_failure;
    bool loading_over() const { return todocargado || load_failure.has_value(); }
    // HUD scale factors: screen width / 1500 and height / 1000.
    float auxpm = 1.0f;
    float auxpm2 = 1.0f;
    // Army decoding's summaries: the king's faction of each slot, the local player's HUD
    // markers, and per slot two thirds of its soldiers.
    std::array<int, 4> fraccionrival{1, 1, 1, 1};
    int totaldivp = 0;
    std::vector<int> sizepor;
    // Once as the battle scene starts: the shared pieces of the scene, the animation
    // tables and the quality in force.
    void scene_start();
    // Loads the battle of these army strings, slot by slot, on the session's map.
    void rungame(std::array<std::string, 4> ejercitos);
    // Runs as loading is about to build the armies: the battle's set-up shows its
    // loading message then.
    std::function<void()> armies_starting;
    plat::routine materialesinicio();
    plat::task<> crearejercitodivision(std::string ejercitotxt, int player);

    // ---------------------------------------------------------------- records
    std::vector<division_drawing> divisiones;  // at the division indices
    std::vector<soldier_drawing> soldiers;     // at the soldier indices
    // What the tick may know of each soldier's view, at the soldier indices; the
    // simulation's `vista` points here once loading has made it.
    std::vector<sim::vista_soldado> vistas;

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
    std::shared_ptr<plat::material> circulo3;  // the pick circle's
    plat::render_params rpsombra;
    plat::render_params rpseleccionar;
    plat::render_params rpseleccionar2;
    plat::render_params rpbandera;  // layer 9
    plat::render_params rpflecha;   // layer 8

    // ---------------------------------------------------------------- sound
    // The scene's sources: one-shot sounds, the step and hoof loops the crowd feeds.
    plat::handle<plat::audio_source> source;
    plat::handle<plat::audio_source> source1;
    plat::handle<plat::audio_source> source2;
    // Plays a built-in clip once on the one-shot source, while the sounds are on.
    void play_one_shot(std::string_view clip, float volumen) const;

    // ---------------------------------------------------------------- baked animation
    // battle/render/crowd: the records in baked_animation.h (bodies in baked_animation.cpp),
    // the tables in animation_tables.cpp, the transition rule in transition_rule.cpp,
    // Operar_animator in near_animator.cpp.
    using animacion_estado = ::animacion_estado;              // one baked state of a troop model at one rate
    using animacion_estado_trans = ::animacion_estado_trans;  // its 90 baked transitions at one rate
    // A transition's key: the hashes of its first and its target state.
    struct hashanimaciones {
        int estado1 = 0;
        int estado2 = 0;
        friend auto operator<=>(const hashanimaciones&, const hashanimaciones&) = default;
    };
    // State hash to its index 0..9, and each transition index 10..99 to itself: the list
    // index under which a soldier whose `estados` holds the key is listed.
    std::map<int, int> asociacionlistas;
    std::map<hashanimaciones, int> estadostransicion;
    // Fills both tables (the scene start calls it).
    void build_animation_tables();
    // A new state record of `nanim` baked from `anims` at `velfot` frames a second; with
    // `anitrans`, the state also joins that transition record's clip mixer.
    static animacion_estado anadir_animacion(plat::animator& anims, std::string_view nanim,
                                             plat::skinned_mesh_renderer& skin, int velfot,
                                             bool materialauxiliar,
                                             animacion_estado_trans* anitrans);
    // The transition rule for a soldier of the middle or far band, once a frame after the
    // simulation may have set `estados`: returns the value the soldier is listed and drawn
    // under this frame. `envuelta`: the division's 30-per-second transition wrapped.
    int follow_transition(int soldado, bool envuelta);
    // A soldier in a transition turned near, invisible or very far: the transition ends now.
    void end_transition(int soldado);
    // Drives the animated object of near soldier `soldado`: with `trigger` by the trigger
    // of its `estados`, else by playing `estados` at normalized time `frame` (-1: from the
    // start).
    void Operar_animator(int soldado, bool trigger, float frame);

    // ---------------------------------------------------------------- frame step
    // battle/render/crowd/frame_step.cpp and the files it names: once a frame the battle's
    // state becomes its picture. It reads what the controls tell it in `entrada`, keeps
    // its own state in `frame` and reports what it saw in `informe`.
    struct entrada_frame {
        const plat::camera* vista = nullptr;  // the camera drawn for
        float posyc = 1.0f;          // the camera's height over the ground
        bool startMoving = false;    // the camera is panning or turning
        bool mostrarbanderas = false;  // the destination indicators show while dragging
        int commanded_slot = 0;      // the slot the local player commands
        // A released selection box in viewport coordinates, applied at the next refresh.
        std::optional<plat::bounds> cuadro;
        std::span<const int> amigosseleccionados;
        std::span<const int> enemigosseleccionados;
        int divenemiga = -1;  // the enemy division the local player chose, -1 none
    };
    entrada_frame entrada;
    // A death the frame step handed over this frame, in walk order: its soldier, its
    // division and how many of the division's living soldiers the walk had passed.
    struct muerte_vista {
        int soldado = -1;
        int division = -1;
        int vivos_vistos = 0;
    };
    struct informe_frame {
        std::vector<muerte_vista> muertes;
        // The local player's soldiers inside the released box, the first of each division
        // not selected yet; `cuadro_aplicado` once a refresh has applied the box.
        std::vector<int> en_cuadro;
        bool cuadro_aplicado = false;
    };
    informe_frame informe;
    // Kept by the frame step, read by the pick.
    std::vector<int> soldadoscerca;  // soldiers near the camera, whose models a low camera picks
    sim::vec3 poscamara;             // the camera's position at the last band refresh
    crowd::estado_frame frame;
    // Nothing happens before the battle is loaded and under way, or without a camera;
    // false then.
    bool frame_step();

    // ---------------------------------------------------------------- death, arrow and fire effects
    // battle/render/effects: death_effects.cpp, arrow_routine.cpp. Routines that only
    // show what the simulation decided; they end with the battle.
    // The death of soldier `sold` below troop type 7 that has an animated object: after
    // 0.3 s when `tiempom` is above 0, its death clip, its cry, then its body sinks.
    plat::routine LateCall(int sold, float tiempom);
    // The same for dragons and giants, whose bodies lie 7 s before they sink.
    plat::routine LateCallespecial(int sold);
    plat::routine LateCallso(int sold);
    plat::routine LateCall2(int sold);
    plat::routine LateCall2especial(int sold);
    // An arrow from the start matrix `flecha` to the ground by soldier `soldi`.
    plat::routine flechacall(plat::mat4 flecha, int soldi);
};
