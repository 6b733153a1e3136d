// The move agreement: every order gets one execution tick on every peer before any peer
// queues it. The originator asks the host (phase 0), the host calls for proposals (1),
// every connected peer proposes its tick (2), and the host commits the largest (3), which
// every peer, the originator included, queues. The host checks who may order what.

#include <algorithm>

#include "battle/control/flow/battle_flow.h"
#include "battle/sim/detmath.h"
#include "battle/sim/soldados.h"
#include "online/order_ownership.h"
#include "online/relayngo.h"
#include "platform/core/log.h"
#include "platform/core/waits.h"

namespace online {

namespace {

void drop(const std::string& why) { plat::log_warning("online: move command dropped: " + why); }

}  // namespace

// Only the serving session drives enemy slots. The count is clamped to the array's size, so
// neither a negative nor a too large cantenemigos reads outside it.
std::vector<int> relayngo::driven_slots() const {
    const battle_session& s = sesion();
    if (!s.soyserver) return {};
    const int n = std::clamp(s.cantenemigos, 0, static_cast<int>(s.enemigos.size()));
    return {s.enemigos.begin(), s.enemigos.begin() + n};
}

// Accepts an order and starts its agreement; true does not mean it is queued. The order is noted
// as pending, a timer is started that resends it, and the soldiers move only once the commit
// arrives in on_commit. Every refusal returns before anything is noted as pending.
bool relayngo::CmdOnChangeTouch(sim::vec3 touchp, int tocadoo, sim::vec3 mouseorigenn, float tiempo2, bool division,
                                int playermid) {
    touchp1 = touchp;
    tocadoo1 = tocadoo;
    mouseorigenn1 = mouseorigenn;
    tiempo1 = tiempo2;
    division1 = division;
    playermid1 = playermid;
    const move_command m = command_of({touchp, tocadoo, mouseorigenn, division}, sim::to_int(tiempo2), playermid);
    if (!order_inside_battle(batalla(), m) || !may_order(batalla(), m, local_slot(), driven_slots())) {
        plat::log_warning("online order refused: soldier " + std::to_string(tocadoo) + " is not this player's to order");
        return false;
    }
    if (m.tick < 0 || m.tick > max_order_tick) {
        plat::log_warning("online order refused: tick " + std::to_string(m.tick) + " is out of range");
        return false;
    }
    // Only the host can judge the room, since the progress reports go to it. A client's order
    // meets the same check in on_request.
    if (soyserver && !cola_con_sitio()) {
        plat::log_warning("online order refused: the order queue would be full");
        return false;
    }
    const std::string clave = key_of(m);
    // The same order given again while pending gets no second entry and no second timer, but it is
    // still issued again below.
    if (std::find(movimientoslista.begin(), movimientoslista.end(), clave) == movimientoslista.end()) {
        movimientoslista.push_back(clave);
        movimientoslistamen[clave] = text_of(m);
        movimientoslistaveces[clave] = 0;
        start_routine(controlmov({touchp, tocadoo, mouseorigenn, tiempo2, division, playermid}, clave, espera_inicial));
    }
    // A client without a connection sends nothing now. Its timer still runs and tries again later,
    // or finally hands the battle to the machine.
    if (soyserver || links.red->is_connected_client()) issue(m, clave);
    return true;
}

// The host has no one to ask, so it skips phase 0 and calls for proposals directly; a client sends
// its request.
void relayngo::issue(const move_command& m, const std::string& clave) {
    if (soyserver) {
        // 0 is the host's own client id.
        originadores_[clave] = 0;
        // The key may be left from an earlier commit of the same order. If it stayed, on_proposal
        // would treat the new answers as late and ignore them.
        comprometidas_.erase(clave);
        send_to_all(msg_orden, text_of(with(m, m.tick, fase::llamada)));
    } else {
        send_to_host(msg_orden, text_of(with(m, m.tick, fase::peticion)));
    }
}

void relayngo::RpcServer_CustomMessage(plat::client_id clientID, const std::string& payload) {
    // Until the host has caught up, messages are kept in their order of arrival with their sender
    // and are not judged against a battle state that is still behind.
    if (soyserver && aldia_pendiente_) {
        retenidos_.emplace_back(clientID, payload);
        return;
    }
    // Fields, tick range and soldier are checked before the phase is looked at, so the handlers
    // below can use the command without repeating these checks.
    const std::optional<move_command> m = read_move_command(payload);
    if (!m) return drop("its fields do not read");
    if (m->tick < 0 || m->tick > max_order_tick) return drop("tick " + std::to_string(m->tick) + " is out of range");
    if (!order_inside_battle(batalla(), *m)) return drop("it names no soldier of the battle");
    const std::string clave = key_of(*m);
    switch (m->phase) {
        case fase::peticion:
            // Requests and proposals are the host's business; another peer that receives one
            // ignores it.
            if (soyserver) on_request(clientID, *m);
            break;
        case fase::llamada:
            if (clientID != 0) return drop("a call for proposals that is not the host's");
            on_call(clientID, *m, clave);
            break;
        case fase::propuesta:
            if (soyserver) on_proposal(clientID, *m, clave);
            break;
        case fase::compromiso:
            if (clientID != 0) return drop("a commit that is not the host's");
            on_commit(*m, clave);
            break;
    }
}

// Decides whether a connection may order this. The sender's slot comes from its connection and not
// from the message, and the list of driven slots is empty because only the host may order for
// those.
bool relayngo::acceptable_request(plat::client_id from, const move_command& m) const {
    // The host sends no requests, so id 0 gets no slot here and is turned away like a stranger.
    const int slot = from == 0 ? -1 : slot_of_connection(from);
    if (slot < 0) {
        drop("a request from a connection of no participant");
        return false;
    }
    if (!may_order(batalla(), m, slot, {})) {
        drop("an order for a division of another slot than the sender's");
        return false;
    }
    if (m.tick > batalla().tiempobucle + tick_maximo_adelante) {
        drop("tick " + std::to_string(m.tick) + " is too far ahead");
        return false;
    }
    return true;
}

void relayngo::on_request(plat::client_id from, const move_command& m) {
    if (!acceptable_request(from, m)) return;
    const std::string clave = key_of(m);
    const auto abiertas = std::count_if(originadores_.begin(), originadores_.end(),
                                        [from](const auto& o) { return o.second == from; });
    // The limits count only for a new key. An order already open holds its place, so its resend
    // must not be refused for the room it takes up itself. The sender is told of a refusal and
    // stops resending.
    if (!originadores_.contains(clave) && (abiertas >= abiertas_por_jugador || !cola_con_sitio())) {
        plat::log_warning("online order refused: the order queue would be full");
        send_to(from, msg_rechazada, text_of(m));
        return;
    }
    originadores_[clave] = from;
    comprometidas_.erase(clave);
    send_to_all(msg_orden, text_of(with(m, m.tick, fase::llamada)));
}

void relayngo::on_call(plat::client_id, const move_command& m, const std::string& clave) {
    // The proposal lies tiemposuma ticks after the later of the order's tick and this peer's own.
    // For an order of tick 120 on a peer at tick 135 it is 135 plus tiemposuma, so a peer that is
    // ahead does not propose a tick it has passed.
    const std::int64_t propuesta = std::max<std::int64_t>(m.tick, batalla().tiempobucle) + tiemposuma;
    // A resent order starts a fresh tally.
    if (soyserver) close_tally(clave);
    send_to_host(msg_orden, text_of(with(m, propuesta, fase::propuesta)));
}

// Collects one answer per peer. The tally closes when as many have answered as are connected, or
// when controlmovserver's wait is over, whichever comes first.
void relayngo::on_proposal(plat::client_id from, const move_command& m, const std::string& clave) {
    if (from != 0 && slot_of_connection(from) < 0) return drop("a proposal from a connection of no participant");
    if (m.tick > batalla().tiempobucle + tick_maximo_adelante) return drop("a proposal too far ahead");
    if (!movimientoscontrol.contains(clave)) {
        // A late answer for an order already committed would commit it a second time.
        if (comprometidas_.contains(clave)) {
            plat::log_info("online: a late proposal for a committed order was ignored");
            return;
        }
        movimientoscontrol[clave] = m.tick;
        movimientoscontrol2[clave] = 0;
        // The first answer's text is kept as the order itself; commit puts the agreed tick in
        // place of the one it carries.
        movimientoscontrolmen[clave] = text_of(m);
    }
    // Each peer answers a call once.
    if (!proponentes_[clave].insert(from).second) return;
    // The largest tick wins because it suits the slowest and the fastest peer alike: proposals of
    // 130, 142 and 137 give 142.
    movimientoscontrol[clave] = std::max(movimientoscontrol[clave], m.tick);
    const int cuenta = ++movimientoscontrol2[clave];
    if (cuenta >= static_cast<int>(links.red->connected_clients().size())) {
        commit(clave, movimientoscontrol[clave]);
    } else if (cuenta == 1) {
        // Started by the first answer only, so a tally has one timer however many answers follow.
        start_routine(controlmovserver(clave));
    }
}

void relayngo::commit(const std::string& clave, std::int64_t tick) {
    // Has to be read before close_tally, which erases the text.
    const std::optional<move_command> primera = read_move_command(movimientoscontrolmen[clave]);
    close_tally(clave);
    originadores_.erase(clave);
    if (!primera) return;
    // Above every horizon announced: no peer can have begun the tick.
    const std::int64_t acordado = std::max(tick, primer_tick_libre());
    // With a horizon of 200 announced, an agreed tick of 190 goes out as 201. The commit is
    // recorded only if it was sent; otherwise the key stays open to a new tally when its
    // originator resends it.
    if (send_to_all(msg_orden, text_of(with(*primera, acordado, fase::compromiso)))) {
        comprometidas_.insert(clave);
        note_commit_tick(acordado);
    }
}

// The four maps describe one tally and must go together. A leftover in proponentes_ would make a
// peer's answer to the next call count as a repeat.
void relayngo::close_tally(const std::string& clave) {
    movimientoscontrol.erase(clave);
    movimientoscontrol2.erase(clave);
    movimientoscontrolmen.erase(clave);
    proponentes_.erase(clave);
}

void relayngo::on_commit(const move_command& m, const std::string& clave) {
    log_commit(text_of(m));
    soldados& b = batalla();
    // A late order is counted and reported but still queued below.
    if (m.tick <= b.tiempobucle) {
        ++commits_tarde;
        plat::log_warning("online: late commit for tick " + std::to_string(m.tick) + " at tick " +
                          std::to_string(b.tiempobucle));
    }
    // Removing the key is what stops the originator's resend timer. On the other peers there is
    // nothing to remove.
    forget_pending(clave);
    const sim::order_fields campos = fields_of(m);
    b.marcarmover(campos.touch, campos.tocado, campos.touch2, static_cast<float>(m.tick), campos.division, m.playermid);
}

void relayngo::forget_pending(const std::string& clave) {
    std::erase(movimientoslista, clave);
    movimientoslistaveces.erase(clave);
    movimientoslistamen.erase(clave);
}

// Uses the time the order was issued with, since no other peer has to agree on it any more.
void relayngo::queue_locally(const orden_emitida& o) {
    batalla().marcarmover(o.touchp, o.tocadoo, o.mouseorigenn, o.tiempo2, o.division, o.playermid);
}

// Watches one pending order. Each round starts the next one with the shorter-lived state passed by
// value, until the order is committed, refused or out of resends.
plat::routine relayngo::controlmov(orden_emitida orden, std::string mensajelista, double tiempoespera) {
    co_await plat::wait_seconds(tiempoespera);
    // No longer pending, so a commit or a refusal has settled it.
    if (std::find(movimientoslista.begin(), movimientoslista.end(), mensajelista) == movimientoslista.end()) co_return;
    // Counts resends, not wakes: with a limit of 3, the first three wakes resend and the fourth
    // gives up on the connection.
    if (!jugar && movimientoslistaveces[mensajelista] < reenvios_maximos) {
        ++movimientoslistaveces[mensajelista];
        start_routine(controlmov(orden, mensajelista, espera_reenvio));
        const std::optional<move_command> m = read_move_command(movimientoslistamen[mensajelista]);
        // A host whose queue is full skips this resend, yet the round still counts and the timer
        // started above looks again later.
        if (m && (!soyserver || cola_con_sitio())) issue(*m, mensajelista);
        co_return;
    }
    // Skipped when another order's timer has already made the change.
    if (!jugar) go_over_to_machine();
    // Played against the machine now: the order runs here, as it was issued.
    forget_pending(mensajelista);
    queue_locally(orden);
}

// Keeps a silent peer from holding up an order for good: after the wait the answers received so
// far decide.
plat::routine relayngo::controlmovserver(std::string mensajelista) {
    co_await plat::wait_seconds(espera_recuento);
    const auto abierto = movimientoscontrol.find(mensajelista);
    // The tally was completed and closed in the meantime.
    if (abierto == movimientoscontrol.end()) co_return;
    // The host's own tick may have passed the largest proposal during the wait, so the later of
    // the two counts, with tiempo_margen on top to give the commit time to arrive.
    const std::int64_t mayor = std::max<std::int64_t>(abierto->second, batalla().tiempobucle);
    commit(mensajelista, mayor + tiempo_margen);
}

// Only the host may refuse. Forgetting the order ends its resends and means it is not carried out;
// a refusal for an order no longer pending changes nothing.
void relayngo::RpcServer_rechazada(plat::client_id clientID, const std::string& payload) {
    const std::optional<move_command> m = read_move_command(payload);
    if (clientID != 0 || !m) return drop("a refusal that is not the host's");
    const std::string clave = key_of(*m);
    if (std::find(movimientoslista.begin(), movimientoslista.end(), clave) == movimientoslista.end()) return;
    forget_pending(clave);
    plat::log_warning("online order refused by the host: the order queue would be full");
}

}  // namespace online
