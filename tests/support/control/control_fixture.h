#pragma once

// Helpers of the control tests: a small deployed battle whose divisions stand where a test
// puts them, the battle's parts around it without a scene, a camera serving it, a computer
// opponent playing it, scripted draws and a sink that records what it is sent.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "battle/control/camera/camara.h"
#include "battle/control/flow/battle_flow.h"
#include "battle/control/opponent/battle_draws.h"
#include "battle/control/opponent/computer_opponent.h"
#include "battle/control/orders/order_sink.h"
#include "battle/render/battle_drawing.h"
#include "battle/session/battle_session.h"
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
        divisiones.push_back({1, f.tipo, f.rey ? 1 : f.modo, f.en, f.player, f.rey ? 1 : f.cantidad, f.rey});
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

// A battle's parts as the battle manager holds them, without a scene: nothing here starts
// a routine or draws.
struct battle_parts {
    soldados b;
    battle_session sesion;
    battle_drawing dibujo{b, sesion};
    control::battle_flow flujo{b, dibujo, sesion};
};

// What loading and the end of loading give the drawing and the flow for a deployed
// battle: a drawing record and a view for every soldier and division, drawn where the
// simulation has it, and the flow's records of each division.
inline void ready_records(battle_parts& p) {
    const std::size_t soldados_n = p.b.soldiers.size();
    p.dibujo.soldiers.assign(soldados_n, {});
    p.dibujo.vistas.assign(soldados_n, {});
    p.b.vista.soldados = p.dibujo.vistas.data();
    for (std::size_t i = 0; i < soldados_n; ++i) p.dibujo.soldiers[i].posicionesimp = p.b.soldiers[i].posicionesimpbuena;
    p.dibujo.divisiones.resize(std::max(p.dibujo.divisiones.size(), p.b.divisioneslista.size()));
    p.flujo.marcadores.assign(p.b.divisioneslista.size(), {});
    for (std::size_t i = 0; i < p.b.divisioneslista.size(); ++i) {
        p.flujo.marcadores[i].soldadobandera2 = p.b.divisioneslista[i].primero;
    }
    p.flujo.ordenes.assign(p.b.divisioneslista.size(), 0);
    p.sesion.Playerss = p.b.Playerss;
}

// The parts of a deployed battle of the divisions in the given order, each then standing
// at its `en`, drawn there.
inline std::unique_ptr<battle_parts> parts_of(std::initializer_list<fuerza> fuerzas, int jugadores = 2) {
    auto p = std::make_unique<battle_parts>();
    deploy(p->b, std::span<const fuerza>(fuerzas.begin(), fuerzas.size()), jugadores);
    ready_records(*p);
    return p;
}

// Where the drawing shows a soldier.
inline void draw_at(battle_parts& p, int soldado, vec3 en) {
    p.b.soldiers[static_cast<std::size_t>(soldado)].posicionesimpbuena = en;
    p.dibujo.soldiers[static_cast<std::size_t>(soldado)].posicionesimp = en;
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

// A camera serving the battle offline, its orders going where the test says.
inline std::unique_ptr<camara> camera_for(battle_parts& p, control::order_sink& ordenes) {
    auto c = std::make_unique<camara>();
    c->flujo = &p.flujo;
    c->ordenes = &ordenes;
    p.flujo.playero = c.get();
    p.sesion.jugar = true;
    return c;
}

// The computer opponent playing the battle offline for slot 1, its orders and draws going
// where the test says; `vigia`, when given, says whether the battle is live.
inline std::unique_ptr<control::computer_opponent> opponent_for(soldados& b, battle_session& sesion,
                                                                control::order_sink& ordenes,
                                                                control::battle_draws* sorteos = nullptr,
                                                                const camara* vigia = nullptr) {
    auto o = std::make_unique<control::computer_opponent>();
    o->batalla = &b;
    o->sesion = &sesion;
    o->ordenes = &ordenes;
    o->sorteos = sorteos;
    o->vigia = vigia;
    sesion.Playerss = b.Playerss;
    sesion.jugar = true;
    return o;
}

// The computer opponent with a session of its own: offline, for slot 1.
struct opponent_rig {
    battle_session sesion;
    std::unique_ptr<control::computer_opponent> o;
    control::computer_opponent* operator->() const { return o.get(); }
};
inline std::unique_ptr<opponent_rig> machine_for(soldados& b, control::order_sink& ordenes,
                                                 control::battle_draws* sorteos = nullptr) {
    auto r = std::make_unique<opponent_rig>();
    r->o = opponent_for(b, r->sesion, ordenes, sorteos);
    return r;
}

}  // namespace control_test
