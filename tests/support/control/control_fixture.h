#pragma once

// Helpers of the control tests: a small deployed battle whose divisions stand where a test
// puts them, a camera serving it, scripted draws and a sink that records what it is sent.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "battle/control/opponent/battle_draws.h"
#include "battle/control/camera/camara.h"
#include "battle/control/orders/order_sink.h"
#include "battle/sim/battle_setup.h"
#include "battle/sim/soldados.h"

namespace control_test {

using vec3 = sim::vec3;

struct fuerza {
    int player = 0;
    int tipo = 1;  // troop type code; 4 for a king
    vec3 en;       // world units
    int cantidad = 4;
    bool rey = false;
    int modo = 2;
};

// Every soldier of the division drawn standing at `en`, which is also its destination
// point (deployment leaves them marching in from behind).
inline void stand(soldados& b, int division, vec3 en) {
    soldados::tipo_division& d = b.divisioneslista[division];
    d.punto = {en.x, 0.0f, en.z};
    for (int i = d.primero; i <= d.ultimo; ++i) {
        b.soldiers[i].posicionesimpbuena = en;
        b.soldiers[i].variable.tiempos = 0;
    }
}

// Only the leader drawn at `lider` and the reference soldier at `referencia`.
inline void draw_leaders(soldados& b, int division, vec3 lider, vec3 referencia) {
    const soldados::tipo_division& d = b.divisioneslista[division];
    b.soldiers[d.soldado].posicionesimpbuena = lider;
    b.soldiers[d.soldado2].posicionesimpbuena = referencia;
}

// Deploys the divisions in the given order into the battle, each then standing at its `en`.
inline void deploy(soldados& b, std::span<const fuerza> fuerzas, int jugadores = 2) {
    std::vector<sim::division_inicial> divisiones;
    for (const fuerza& f : fuerzas) {
        divisiones.push_back({f.player, 1, f.tipo, f.rey ? 1 : f.modo, f.rey ? 1 : f.cantidad, f.en,
                         f.rey});
    }
    sim::preparar_batalla(b, jugadores, divisiones);
    sim::desplegar_batalla(b);
    int k = 0;
    for (const fuerza& f : fuerzas) stand(b, k++, f.en);
}

// A deployed battle of the divisions in the given order, each then standing at its `en`.
inline std::unique_ptr<soldados> battle_of(std::initializer_list<fuerza> fuerzas,
                                           int jugadores = 2) {
    auto b = std::make_unique<soldados>();
    deploy(*b, std::span<const fuerza>(fuerzas.begin(), fuerzas.size()), jugadores);
    return b;
}

// The orders waiting in the queue, in slot order.
inline std::vector<const soldados::tipo_mover*> queued(const soldados& b) {
    std::vector<const soldados::tipo_mover*> q;
    for (const soldados::tipo_mover& m : b.movimientos) {
        if (m.activo) q.push_back(&m);
    }
    return q;
}

inline void empty_division(soldados& b, int division) {
    soldados::tipo_division& d = b.divisioneslista[division];
    for (int i = d.primero; i <= d.ultimo; ++i) b.soldiers[i].variable.vivo = false;
    d.soldados = 0;
}

// Draws from two lists; running out fails the test.
class scripted_draws final : public control::battle_draws {
public:
    std::deque<std::int32_t> enteros;
    std::deque<float> reales;
    int hechos = 0;

    std::int32_t range(std::int32_t min, std::int32_t max_exclusive) override {
        ++hechos;
        if (enteros.empty()) {
            ADD_FAILURE() << "an integer draw in [" << min << ", " << max_exclusive
                          << ") nobody scripted";
            return min;
        }
        const std::int32_t v = enteros.front();
        enteros.pop_front();
        return v;
    }
    float range(float min, float max) override {
        ++hechos;
        if (reales.empty()) {
            ADD_FAILURE() << "a float draw in [" << min << ", " << max << "] nobody scripted";
            return min;
        }
        const float v = reales.front();
        reales.pop_front();
        return v;
    }
};

struct enviada {
    sim::typed_order orden;
    int tiempo = -1;  // -1 for an order to run at once
    int playermid = -1;
};

// Records every order; `rechazar_desde` refuses the orders from that one on.
class recording_sink final : public control::order_sink {
public:
    std::vector<enviada> enviadas;
    int rechazar_desde = -1;

    bool send(const sim::typed_order& orden, int tiempo, int playermid) override {
        return take({orden, tiempo, playermid});
    }
    bool send_now(const sim::typed_order& orden, int playermid) override {
        return take({orden, -1, playermid});
    }

private:
    bool take(const enviada& e) {
        if (rechazar_desde >= 0 && llamadas_ >= rechazar_desde) {
            ++llamadas_;
            return false;
        }
        ++llamadas_;
        enviadas.push_back(e);
        return true;
    }
    int llamadas_ = 0;
};

// A camera serving the battle offline, its orders and draws going where the test says.
inline std::unique_ptr<camara> camera_for(soldados& b, control::order_sink& ordenes,
                                          control::battle_draws* sorteos = nullptr) {
    auto c = std::make_unique<camara>();
    c->soldadossript = &b;
    c->ordenes = &ordenes;
    c->sorteos = sorteos;
    c->Playerss = b.Playerss;
    c->jugar = true;
    return c;
}

}  // namespace control_test
