// The relay connection: hosting the relay or joining its host, the callbacks and named
// messages, the connect callback, and the sends every part of the component uses.

#include <exception>

#include "battle/control/flow/battle_flow.h"
#include "online/LobbyHelloWorld.h"
#include "online/join_code_text.h"
#include "online/relayngo.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/protocol/join_code.h"

namespace online {

namespace {

constexpr const char* connection_type = "dtls";

}  // namespace

soldados& relayngo::batalla() const { return flujo->b; }
battle_session& relayngo::sesion() const { return flujo->session; }
float relayngo::now() const { return engine().time().time(); }
// False until the lobby component is linked, so callers need no null test of their own.
bool relayngo::battle_started() const { return lobbyscript != nullptr && lobbyscript->partidaempezada; }
bool relayngo::battle_ended() const { return flujo->partida_acabada; }

void relayngo::start() {
    jugadoreslista.clear();
    // The network manager is made outside this component and may still be running, so it is
    // stopped before a new connection.
    if (links.red != nullptr) links.red->shutdown();
}

void relayngo::update() {
    if (links.poll) links.poll();
}

void relayngo::on_destroy() {
    // The callbacks and message handlers capture this, and the network manager can outlive the
    // component. desconectar clears the two callbacks but not the named messages, so those are
    // removed here; a message added in anadircallbacks belongs in this list too.
    desconectar();
    if (links.red == nullptr) return;
    for (const char* name : {msg_orden, msg_listo, msg_empezar, msg_horizonte, msg_avance, msg_rechazada, msg_aldia}) {
        links.red->unregister_named_message(name);
    }
}

plat::task<> relayngo::empezarhost() {
    // A host start can follow an earlier connection, so that one is closed and the ready signals
    // counted so far are forgotten.
    if (conexionbien) desconectar();
    jugadores_datosenviadospre = 0;
    listos_.clear();
    soyserver = false;
    conexionbien = false;
    auto iniciado = StartHostWithRelay(lobbyscript->maxPlayers);
    joincode = co_await iniciado;
    // An empty code means that hosting failed; the peer then leaves the lobby too, rather than
    // stay in one that has no relay behind it.
    if (joincode.empty()) {
        conexionbien = false;
        auto fuera = lobbyscript->desconectarlobby();
        co_await fuera;
        co_return;
    }
    conexionbien = true;
    soyserver = true;
    anadircallbacks();
    // Published only after the host runs and its handlers are in place, so a peer that reads the
    // code finds a host able to answer.
    if (lobbyscript->currentLobby) {
        auto nombre = lobbyscript->UpdateLobby("Joincode", joincode);
        co_await nombre;
        auto asignacion = lobbyscript->UpdatePlayerReady(AllocationID);
        co_await asignacion;
    }
}

plat::task<> relayngo::ready_services() {
    auto iniciado = links.servicios->initialize();
    co_await iniciado;
    // Hosting and joining both pass through here, so a later attempt reuses the sign-in.
    if (!links.servicios->is_signed_in()) {
        auto entrada = links.servicios->sign_in_anonymously();
        co_await entrada;
    }
}

// Returns the join code, or an empty text when the relay data is refused or the host does not
// start. The relay data must be set before start_host, which connects through it.
plat::task<std::string> relayngo::StartHostWithRelay(int maxConnections) {
    auto listos = ready_services();
    co_await listos;
    auto creada = links.relay->create_allocation(maxConnections);
    const plat::relay_allocation asignacion = co_await creada;
    if (!links.red->set_relay_server_data(asignacion, connection_type)) co_return std::string();
    auto pedido = links.relay->get_join_code(asignacion.allocation_id);
    std::string codigo = co_await pedido;
    AllocationID = asignacion.allocation_id;
    if (!links.red->start_host()) co_return std::string();
    co_return codigo;
}

// The code is taken by value because a coroutine can outlive its caller's string; the copy lives
// in the coroutine until it ends.
plat::task<> relayngo::empezarcliente(std::string Joincode) {
    if (conexionbien) desconectar();
    conexionbien = false;
    soyserver = false;
    auto iniciado = StartClientWithRelay(std::move(Joincode));
    conexionbien = co_await iniciado;
    if (conexionbien) {
        anadircallbacks();
        auto entrada = lobbyscript->UpdatePlayerReady(std::nullopt);
        co_await entrada;
    } else {
        auto fuera = lobbyscript->desconectarlobby();
        co_await fuera;
    }
}

// Mirrors the host's steps with an allocation joined by code. False means no connection, and
// empezarcliente then leaves the lobby.
plat::task<bool> relayngo::StartClientWithRelay(std::string joinCode) {
    // The code is a lobby's name, which its creator chose: only a relay join code is used.
    if (!plat::is_join_code(joinCode)) {
        plat::log_warning("relay: not a join code: " + redacted_join_code(joinCode));
        co_return false;
    }
    auto listos = ready_services();
    co_await listos;
    auto unida = links.relay->join_allocation(joinCode);
    const plat::relay_allocation asignacion = co_await unida;
    AllocationID = asignacion.allocation_id;
    if (!links.red->set_relay_server_data(asignacion, connection_type)) co_return false;
    co_return links.red->start_client();
}

void relayngo::desconectar() {
    if (!conexionbien) return;
    // Cleared first, so a nested or repeated call returns at once. The callbacks go before
    // shutdown, so a disconnect that it causes is not handled as a lost connection.
    conexionbien = false;
    links.red->on_client_connected = nullptr;
    links.red->on_client_disconnected = nullptr;
    links.red->shutdown();
}

void relayngo::anadircallbacks() {
    plat::network_manager& red = *links.red;
    red.on_client_connected = [this](plat::client_id id) { clientecon(id); };
    red.on_client_disconnected = [this](plat::client_id id) { clientedescon(id); };
    // Wraps a member function as a message handler. The inner lambda copies this and the method
    // pointer, so it stays valid after this function returns.
    const auto handler = [this](void (relayngo::*metodo)(plat::client_id, const std::string&)) {
        return [this, metodo](plat::client_id id, const std::string& p) { (this->*metodo)(id, p); };
    };
    red.register_named_message(msg_orden, handler(&relayngo::RpcServer_CustomMessage));
    red.register_named_message(msg_empezar, handler(&relayngo::RpcServer_enviarestado));
    red.register_named_message(msg_listo, handler(&relayngo::RpcServer_estadocorrecto));
    red.register_named_message(msg_horizonte, handler(&relayngo::RpcServer_horizonte));
    red.register_named_message(msg_avance, handler(&relayngo::RpcServer_avance));
    red.register_named_message(msg_rechazada, handler(&relayngo::RpcServer_rechazada));
    red.register_named_message(msg_aldia, handler(&relayngo::RpcServer_aldia));
}

void relayngo::clientecon(plat::client_id clientID) {
    // Sends the ready signal when the connection comes up after loading has finished but before
    // the battle proper began. The host does so only for its own id, 0, so a client's arrival does
    // not repeat it.
    if (!finrungame && flujo->d.todocargado && battle_started() && (clientID == 0 || !soyserver)) {
        start_routine(rungamefinalizadosenal());
    }
    if (soyserver) {
        jugadoresconectados = static_cast<int>(links.red->connected_clients().size());
        if (battle_started()) {
            // A client 1 that connects once the battle proper is running, in a lobby of three,
            // makes the host call take_over.
            if (lobbyscript->maxPlayers == 3 && clientID == 1 && finrungame) take_over();
        } else if (jugadoresconectados == lobbyscript->maxPlayers) {
            // Marks the lobby as started when the last place fills: with maxPlayers 3, a count of
            // 2 does nothing and a count of 3 publishes it.
            start_task(lobbyscript->UpdateLobby("Empezada", "1"));
        }
    }
    Tiempodesconexion = now();
    // Opens the send functions below, which return false until now; the catch-up hello therefore
    // has to come after it.
    conectado = true;
    if (!soyserver && migrando_ && clientID == links.red->local_client_id()) send_catch_up_hello();
}

// Client id 0 is the host. The conectado test comes first, so links.red is not touched before a
// connection has been reported.
bool relayngo::send_to_host(const std::string& name, const std::string& payload) {
    return conectado && links.red->send_named_message(name, 0, payload);
}

// Refused on a peer that is not the host, whatever its connection state.
bool relayngo::send_to_all(const std::string& name, const std::string& payload) {
    return conectado && soyserver && links.red->send_named_message_to_all(name, payload);
}

bool relayngo::send_to(plat::client_id id, const std::string& name, const std::string& payload) {
    return conectado && links.red->send_named_message(name, id, payload);
}

}  // namespace online
