#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/sim/vec3.h"
#include "online/move_command.h"
#include "online/online_links.h"
#include "platform/core/component.h"
#include "platform/services/protocol/client_id.h"

namespace control {
class battle_flow;
}

class soldados;
struct battle_session;

namespace online {

class LobbyHelloWorld;

// The battle's relay connection, on the battle scene's object "relay": it hosts the
// relay or joins its host, starts the same battle on every peer from the lobby, runs the
// ready handshake, the move agreement that gives every order one execution tick on every
// peer, the lockstep horizon no peer ticks beyond, and what happens when a peer is lost:
// the machine fallback and the 4VS host migration. Each section says which file holds
// its bodies.
class relayngo final : public plat::component {
public:
    // ---------------------------------------------------------------- what it serves
    control::battle_flow* flujo = nullptr;  // the battle manager's flow (`soldadossript`)
    LobbyHelloWorld* lobbyscript = nullptr;
    online_links links;
    soldados& batalla() const;
    battle_session& sesion() const;

    // ---------------------------------------------------------------- connection
    // relay_connection.cpp
    // One participant of the battle, in player-slot order.
    struct jugador {
        std::uint64_t idplayer = 0;  // the slot: the index in the lobby's player list
        bool conectado = false;
        bool soyyo = false;
        std::string ejercito;
        int fraccion = 0;
        int vic = 0;
        std::string nombre;
        std::string playerid;  // sign-in id, "" for the machine player
    };
    bool conexionbien = false;
    bool soyserver = false;
    bool conectado = false;
    std::string joincode;
    std::string AllocationID;
    std::vector<jugador> jugadoreslista;
    int jugadoresconectados = 0;
    int jugadores_datosenviadospre = 0;
    bool finrungame = false;
    float Tiempodesconexion = 0.0f;
    bool reconectar = false;
    bool jugar = false;

    plat::task<> empezarhost();
    // The join code of a started relay host, "" when it did not start.
    plat::task<std::string> StartHostWithRelay(int maxConnections);
    plat::task<> empezarcliente(std::string Joincode);
    plat::task<bool> StartClientWithRelay(std::string joinCode);
    void desconectar();
    void anadircallbacks();
    void clientecon(plat::client_id clientID);

    // ---------------------------------------------------------------- battle start and ready handshake
    // battle_start.cpp, ready_handshake.cpp
    // Starts the battle from the lobby; false, with a log line, when the lobby cannot give
    // one (missing players, values out of range), which sends the player back to the search.
    bool empezarpartida();
    plat::routine rungamefinalizadosenal();
    void RpcServer_estadocorrecto(plat::client_id clientID, const std::string& payload);
    void RpcServer_enviarestado(plat::client_id clientID, const std::string& payload);
    plat::routine contro_finrungame();
    // The lobby slot of a connection, by the player the relay admitted on it; -1 unknown.
    int slot_of_connection(plat::client_id id) const;
    int local_slot() const;

    // ---------------------------------------------------------------- move agreement
    // move_agreement.cpp
    static constexpr int tiemposuma = 30;         // ticks a proposal adds
    static constexpr int tiempo_margen = 120;     // ticks a time-out commit adds
    static constexpr double espera_inicial = 20.0;  // seconds before the first resend
    static constexpr double espera_reenvio = 10.0;
    static constexpr int reenvios_maximos = 4;
    static constexpr double espera_recuento = 10.0;  // the host's tally time-out
    static constexpr std::int64_t tick_maximo_adelante = 2000;  // above the host's tick
    static constexpr int abiertas_por_jugador = 45;  // open calls a client may hold at the host

    // One order as its originator issued it, kept for a local run after the fallback.
    struct orden_emitida {
        sim::vec3 touchp;
        int tocadoo = -1;
        sim::vec3 mouseorigenn;
        float tiempo2 = 0.0f;
        bool division = true;
        int playermid = -1;
    };
    std::vector<std::string> movimientoslista;
    std::map<std::string, int> movimientoslistaveces;
    std::map<std::string, std::string> movimientoslistamen;
    std::map<std::string, std::int64_t> movimientoscontrol;
    std::map<std::string, int> movimientoscontrol2;
    std::map<std::string, std::string> movimientoscontrolmen;
    sim::vec3 touchp1, mouseorigenn1;
    int tocadoo1 = -1;
    float tiempo1 = 0.0f;
    bool division1 = true;
    int playermid1 = -1;

    // The online entry of every order. False when refused here: an order of another
    // slot's division, a tick out of range, or (on the host) no room left in the queue.
    bool CmdOnChangeTouch(sim::vec3 touchp, int tocadoo, sim::vec3 mouseorigenn, float tiempo2, bool division,
                          int playermid);
    void RpcServer_CustomMessage(plat::client_id clientID, const std::string& payload);
    plat::routine controlmov(orden_emitida orden, std::string mensajelista, double tiempoespera);
    plat::routine controlmovserver(std::string mensajelista);
    // An order the host refused before its commit: its originator forgets it.
    void RpcServer_rechazada(plat::client_id clientID, const std::string& payload);

    // ---------------------------------------------------------------- lockstep horizon
    // lockstep_horizon.cpp. The host announces a tick H a margin ahead of its own every few
    // ticks; no peer runs a tick at or beyond the last H it heard, and the host commits
    // only ticks above every H it announced, so every commit reaches every peer before its
    // tick. Clients tell the host how far they got, which bounds how many committed orders
    // any peer's queue may still hold.
    static constexpr int horizonte_margen = 20;
    static constexpr int horizonte_cada = 5;
    std::int64_t horizonte = horizonte_margen;           // the last H heard
    std::int64_t horizonte_anunciado = horizonte_margen;  // the host: the largest H sent
    int commits_tarde = 0;  // commits that arrived for a tick already begun
    // Whether the battle may begin tick `tick` now.
    bool puede_avanzar(int tick) const;
    void RpcServer_horizonte(plat::client_id clientID, const std::string& payload);
    void RpcServer_avance(plat::client_id clientID, const std::string& payload);
    // The lowest tick a commit may carry now.
    std::int64_t primer_tick_libre() const;
    // The host: whether the queues of every peer have room for one more committed order.
    bool cola_con_sitio() const;

    // ---------------------------------------------------------------- commit log and catch-up
    // commit_catch_up.cpp. Every peer numbers the commits of its host in arrival order.
    struct compromiso {
        int llegada = 0;  // the local tick at arrival
        std::string mensaje;
    };
    std::vector<compromiso> compromisos;  // in arrival order: the commit log
    void RpcServer_aldia(plat::client_id clientID, const std::string& payload);

    // ---------------------------------------------------------------- disconnects and migration
    // disconnects.cpp, host_migration.cpp
    void clientedescon(plat::client_id clientID);
    void desconectado_internet();
    void hacerjugar();
    plat::routine controldesconexion();
    plat::task<> creargamenuevoh();
    plat::routine buscarlobbyhost();
    // The machine fallback: this peer plays on alone, every other slot a computer player,
    // and leaves the lobby; `machine_steps` is the same without leaving.
    void go_over_to_machine();
    void machine_steps();
    static constexpr double espera_control = 21.0;
    static constexpr double sin_conexion = 20.0;
    static constexpr double espera_busqueda = 7.0;

protected:
    void start() override;
    void fixed_update() override;
    void update() override;
    void on_destroy() override;

private:
    // Sends (relay_connection.cpp): only while connected; a client sends only to the host.
    bool send_to_host(const std::string& name, const std::string& payload);
    bool send_to_all(const std::string& name, const std::string& payload);
    bool send_to(plat::client_id id, const std::string& name, const std::string& payload);
    float now() const;
    // The services initialised and this player signed in.
    plat::task<> ready_services();
    bool battle_started() const;
    bool battle_ended() const;

    // move_agreement.cpp
    void issue(const move_command& m, const std::string& clave);
    void on_request(plat::client_id from, const move_command& m);
    void on_call(plat::client_id from, const move_command& m, const std::string& clave);
    void on_proposal(plat::client_id from, const move_command& m, const std::string& clave);
    void on_commit(const move_command& m, const std::string& clave);
    void commit(const std::string& clave, std::int64_t tick);
    void close_tally(const std::string& clave);
    void forget_pending(const std::string& clave);
    void queue_locally(const orden_emitida& o);
    bool acceptable_request(plat::client_id from, const move_command& m) const;
    std::vector<int> driven_slots() const;
    std::map<std::string, plat::client_id> originadores_;  // the host: open calls by key
    std::map<std::string, std::set<plat::client_id>> proponentes_;
    std::set<std::string> comprometidas_;  // committed keys no call has reopened

    // lockstep_horizon.cpp
    void announce_horizon();
    void report_progress();
    void note_commit_tick(std::int64_t tick);
    bool en_lockstep_ = false;
    std::int64_t proximo_horizonte_ = 0;
    std::int64_t proximo_aviso_ = 0;
    std::map<plat::client_id, std::int64_t> avance_;
    std::multiset<std::int64_t> ticks_comprometidos_;

    // commit_catch_up.cpp
    void log_commit(const std::string& mensaje);
    void send_catch_up_hello();
    void on_catch_up_count(plat::client_id from, std::int64_t n, std::int64_t h);
    void on_catch_up_commit(plat::client_id from, const move_command& m);
    void end_catch_up();
    bool migrando_ = false;            // a client whose host was lost, until it is back
    bool aldia_pendiente_ = false;     // the new host, until the survivor has caught up
    bool aldia_visto_ = false;         // the new host heard the survivor's count
    plat::client_id aldia_de_ = 0;
    std::int64_t aldia_faltan_ = 0;
    std::deque<std::pair<plat::client_id, std::string>> retenidos_;  // held during the catch-up

    // ready_handshake.cpp
    std::set<int> listos_;

    // host_migration.cpp
    void take_over();
    plat::client_id id_perdido_ = 0;  // this client's id under the lost host
    float perdido_en_ = 0.0f;
};

// The names of the battle's network messages.
inline constexpr const char* msg_orden = "RpcServer_CustomMessage";
inline constexpr const char* msg_listo = "RpcServer_estadocorrecto";
inline constexpr const char* msg_empezar = "RpcServer_enviarestado";
inline constexpr const char* msg_horizonte = "RpcServer_horizonte";
inline constexpr const char* msg_avance = "RpcServer_avance";
inline constexpr const char* msg_rechazada = "RpcServer_rechazada";
inline constexpr const char* msg_aldia = "RpcServer_aldia";

}  // namespace online
