#pragma once

// What the drawing saw of the battle at its last frame, which the tick reads only to
// choose its requests for the frame step: whether a soldier is shown, whether it is near
// enough for its own animated model, how far it is, and how far sounds carry. None of it
// enters the battle's state or decides anything of the battle: peers that draw
// differently still run the same battle.
namespace sim {

struct vista_soldado {
    bool visibles = false;
    bool cerca = false;
    float distan = 0.0f;  // from the point the bands are measured from, world units
};

struct vista_frame {
    // At the soldier indices, owned by the drawing; none where nothing is drawn, and then
    // every soldier counts as unseen.
    const vista_soldado* soldados = nullptr;
    float distanciasonido = 40.0f;  // hearing distance, world units

    const vista_soldado& of(int soldado) const {
        static constexpr vista_soldado nadie{};
        return soldados != nullptr ? soldados[soldado] : nadie;
    }
};

}  // namespace sim
