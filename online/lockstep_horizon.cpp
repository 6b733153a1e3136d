// The lockstep horizon: the host announces how far every peer may tick, peers stop at it,
// and the host commits only beyond it. Clients report how far they got, so the host knows
// how many committed orders a peer's queue may still hold.

#include <algorithm>
#include <string>

#include "battle/sim/soldados.h"
#include "online/relayngo.h"
#include "online/whole_number.h"
#include "platform/core/log.h"

namespace online {

namespace {

std::optional<std::int64_t> tick_of(plat::client_id, const std::string& payload) {
    if (payload.size() > max_payload_bytes) return std::nullopt;
    const auto t = whole_number<std::int64_t>(payload);
    if (!t || *t < 0 || *t > max_order_tick) return std::nullopt;
    return t;
}

}  // namespace

bool relayngo::puede_avanzar(int tick) const {
    if (!en_lockstep_ || jugar) return true;
    return tick < horizonte;
}

void relayngo::fixed_update() {
    if (!en_lockstep_ || jugar || flujo == nullptr) return;
    if (soyserver) {
        announce_horizon();
    } else {
        report_progress();
    }
}

void relayngo::announce_horizon() {
    const std::int64_t t = batalla().tiempobucle;
    if (t < proximo_horizonte_) return;
    const std::int64_t h = t + horizonte_margen;
    if (!send_to_all(msg_horizonte, std::to_string(h))) return;
    proximo_horizonte_ = t + horizonte_cada;
    horizonte_anunciado = std::max(horizonte_anunciado, h);
}

void relayngo::report_progress() {
    const std::int64_t t = batalla().tiempobucle;
    if (t < proximo_aviso_) return;
    if (send_to_host(msg_avance, std::to_string(t))) proximo_aviso_ = t + horizonte_cada;
}

void relayngo::RpcServer_horizonte(plat::client_id clientID, const std::string& payload) {
    const auto h = tick_of(clientID, payload);
    if (clientID != 0 || !h) {
        plat::log_warning("online: a horizon that is not the host's was dropped");
        return;
    }
    horizonte = std::max(horizonte, *h);
}

void relayngo::RpcServer_avance(plat::client_id clientID, const std::string& payload) {
    const auto t = tick_of(clientID, payload);
    if (!soyserver || clientID == 0 || !t || slot_of_connection(clientID) < 0) {
        plat::log_warning("online: a progress report that is not a participant's was dropped");
        return;
    }
    std::int64_t& avance = avance_[clientID];
    avance = std::max(avance, *t);
}

std::int64_t relayngo::primer_tick_libre() const { return horizonte_anunciado + 1; }

void relayngo::note_commit_tick(std::int64_t tick) { ticks_comprometidos_.insert(tick); }

bool relayngo::cola_con_sitio() const {
    // The furthest behind of the peers holds every commit above its tick.
    std::int64_t atras = batalla().tiempobucle;
    for (const plat::client_id id : links.red->connected_clients()) {
        if (id == 0) continue;
        const auto a = avance_.find(id);
        atras = std::min(atras, a == avance_.end() ? std::int64_t{0} : a->second);
    }
    const auto pendientes = std::distance(ticks_comprometidos_.upper_bound(atras), ticks_comprometidos_.end());
    return pendientes + static_cast<std::int64_t>(originadores_.size()) < soldados::total_movs;
}

}  // namespace online
