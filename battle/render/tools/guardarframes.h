#pragma once

#include "battle/sim/listasoldados.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/string_hash.h"

#include <vector>

namespace plat {
class scene_object;
}

namespace tools {

class tool_output;

// Development tool: bakes the animation states of the troop models into frame files
// (`frame_file.h`), one file for each state a model's clips are sorted into, 30 poses a
// state. Only its tool command puts it in a scene; nothing in the game reads its files.
class guardarframes : public plat::component {
public:
    static constexpr int velfot = 30;  // poses baked of a state
    static constexpr int ultima_fila = listasoldados::cantidad_soldados - 1;

    // The catalogue and the output outlive the component.
    guardarframes(const listasoldados& catalogo, tool_output& salida)
        : listasoldado(&catalogo), salida_(&salida) {}

    // The states played by hash; the others are played by name.
    const int walk = plat::string_hash("Walk");
    const int run = plat::string_hash("Run");

    int contadorsoldados = 0;  // catalogue index of the next row
    const listasoldados* listasoldado;
    plat::handle<plat::scene_object> objeto;  // the model being baked
    std::vector<std::vector<plat::vec3>> animaciones;  // the poses of the state being baked

    // Waits 2 seconds, then bakes.
    plat::routine empezar();
    // Bakes every row from `contadorsoldados` to the last, passing over kings and rows
    // with a model per colour. A row whose model is missing is reported and passed over;
    // a second clip sorted into a state already written for the row is passed over with
    // a log line, so it never overwrites the first one's file.
    void crearframes();
    bool terminado() const { return contadorsoldados > ultima_fila; }

private:
    bool pasa_de_largo(const listasoldados::tiposoldado& fila) const { return fila.sintexturas || fila.tipo == 0; }
    void crear_fila(const listasoldados::tiposoldado& fila);

    tool_output* salida_;
};

}  // namespace tools
