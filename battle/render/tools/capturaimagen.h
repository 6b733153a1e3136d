#pragma once

#include "battle/sim/listasoldados.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

#include <string>

namespace plat {
class camera;
class scene_object;
}

namespace tools {

class tool_output;

// How a troop type's model stands for its portrait: its own scale times `scale`, at
// `position` under the portrait's parent.
struct portrait_pose {
    float scale = 1.0f;
    plat::vec3 position{0.0f};
};
portrait_pose pose_of(int tipo, int fraccion);

// Development tool: the portrait of every catalogue row in one team colour, each model
// posed by its troop type, turned 135 degrees and photographed a second after it shows,
// written as "Resources/capturas{,2,3,4}/T-F.png" (blue, red, green, violet) in the data
// folder. Only its tool command puts it in a scene; the game draws portraits of its own.
class capturaimagen : public plat::component {
public:
    static constexpr int ultima_fila = listasoldados::cantidad_soldados - 1;

    // The catalogue and the output outlive the component.
    capturaimagen(const listasoldados& catalogo, tool_output& salida) : listasoldado(&catalogo), salida_(&salida) {}

    const listasoldados* listasoldado;
    plat::handle<plat::scene_object> soldp;  // the parent of the model photographed
    // The colour photographed: the first switch set, in this order.
    bool primero = false;  // blue
    bool segundo = false;  // red
    bool tercero = false;  // green
    bool cuarto = true;    // violet
    bool siguientefoto = true;  // ready for the next row
    int contadorsoldados = -1;  // the row photographed
    plat::handle<plat::scene_object> modelo;
    int fileCounter = 0;
    // Renders into its target texture; without one, the main camera, kept once found.
    plat::handle<plat::camera> camara;

    // Waits a second, photographs the row, and after half a second more is ready for the
    // next one.
    plat::routine hacerfoto();
    // Renders the camera into its target texture and writes the picture as a PNG of that
    // name in the colour's folder; nothing without a colour.
    void Capture(const std::string& nombre);
    // The last row is photographed.
    bool terminado() const { return siguientefoto && contadorsoldados >= ultima_fila; }
    // The player slot of the colour photographed, or -1 without one.
    int color() const;

protected:
    void update() override;

private:
    bool pose_model(const listasoldados::tiposoldado& fila, int slot);
    plat::camera* capture_camera();

    tool_output* salida_;
};

}  // namespace tools
