#pragma once

#include <memory>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"
#include "platform/core/task.h"
#include "platform/input/touch.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/ray.h"

class entrada;

namespace plat {
class camera;
class input;
class scene_object;
class terrain;
}  // namespace plat

// The army map view of the ARMY section, on the map's camera: one finger pans, two pinch
// and turn the camera; every frame the division previews are drawn at three distances with
// their shadows; a touch held on a division selects it and a drag moves it, a tap on the
// ground sends the selected division there, and the editor (`entrada`) validates and saves
// each move.
class pantallaarmy final : public plat::component {
public:
    static constexpr float multmovcam = 0.3f;
    static constexpr float alturaminima = 3.0f;
    static constexpr float alturamaxima = 40.0f;
    static constexpr float divisiorangulo = 2.5f;
    static constexpr float posrxcaum = 20.0f;
    static constexpr int sumax = 200;
    static constexpr int sumay = 140;
    static constexpr int limx = 399;
    static constexpr int limz = 270;
    static constexpr int tamanomapaxmax = 450;
    static constexpr int tamanomapaxmin = 150;
    static constexpr int tamanomapazmax = 320;
    static constexpr int tamanomapazmin = 90;
    static constexpr int velfot = 15;

    // Set by the scene.
    plat::handle<entrada> entra;
    plat::handle<plat::camera> camera;
    plat::handle<plat::terrain> terreno;
    plat::input* toques = nullptr;  // none: the map takes no touches
    std::shared_ptr<plat::mesh> sombramesh;
    std::shared_ptr<plat::material> materialsombra;
    std::shared_ptr<plat::material> materialseleccion;

    float factordy = 1.0f;
    float multmovex = 1.0f;
    float altura2 = 30.0f;
    float posrc2 = 180.0f;
    float posrc = 180.0f;
    float altura = 30.0f;
    bool mover = false;
    bool tocar = false;
    bool rotar = false;
    bool mismomovimiento = false;
    bool primermovimiento = true;
    int seleccionado = -1;
    plat::vec3 move2{0.0f};
    float mindista = 24.0f;
    plat::quat rotation;
    bool inicioprimero = true;
    float posrxc = 32.0f;
    bool isPanning = false;
    plat::vec2 mouseOrigin{0.0f};
    float TouchTime = 0.0f;
    bool seleccionar = false;
    bool semarco = false;
    bool semovio = false;
    int frame = 0;
    int frameant = 0;
    float frame_tiempo = 0.0f;
    int contframe = 0;
    plat::vec3 orbitPosition{0.0f};

    // Places the camera over `p`; `cerca` closes in on it.
    void inicio(plat::vec3 p, bool cerca);
    void elegir(plat::scene_object& objeto);
    void deselegir(plat::scene_object& objeto);
    void botondivision(plat::scene_object& boton);
    void eliminar();
    void cambiar(int tiponuevo);
    void deseligirentrada();
    void desactivarobjetos();
    void activarobjetos();

    // Negative inside the rectangle (centre and half size), the distance outside.
    static float GetDistanceToRect(plat::vec2 centre, plat::vec2 half, plat::vec2 point);
    static float Angle(plat::vec2 pos1, plat::vec2 pos2);
    // The camera's pitch at a height: height / 2.5 + 20, at most 60.
    static float pitch_at(float altura);

    // The frame's touches that the interface did not take: the map's own.
    struct press {
        bool pressed = false;
        int dedos = 0;
        plat::vec2 position{0.0f};
        plat::vec2 delta{0.0f};
        bool moved = false;
        const plat::touch* t0 = nullptr;
        const plat::touch* t1 = nullptr;
    };

protected:
    void start() override;
    void update() override;
    void late_update() override;

private:
    void draw_previews(entrada& e);
    void advance_clock();
    void border_line();
    plat::task<> line_material();
    void touch_frame(entrada& e);
    void drag_division(entrada& e, plat::vec2 screen);
    void pan_step(plat::vec2 delta);
    void follow_pan();
    void pinch_and_turn(const plat::touch& a, const plat::touch& b);
    void tap(entrada& e, const press& p);
    bool pick_close(entrada& e, const plat::ray& r, int& picked) const;
    bool pick_far(entrada& e, const plat::ray& r, int& picked) const;
    bool pick_candidate(int index) const;
    std::optional<plat::raycast_hit> scene_hit(plat::vec2 screen) const;
    float ground(float x, float z) const;
    float now() const;
    void click_and_vibrate();
    void show_soldier_objects(bool shown);

    plat::handle<plat::scene_object> borde_;
};
