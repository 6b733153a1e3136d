// The commit log and the catch-up after a host migration. Every peer numbers the commits
// of its host in the order they arrived (reliable, in-order delivery gives every peer the
// same numbers) and keeps them. When a survivor reaches the new host it sends how many it
// has and the last horizon it heard; whoever has more sends the other the commits it
// lacks, and the new host holds every agreement message until both have the same count.
// The commits a survivor lacks were sent after every horizon it heard, so they still lie
// ahead of its tick.

#include <algorithm>
#include <utility>

#include "battle/sim/soldados.h"
#include "online/order_ownership.h"
#include "online/relayngo.h"
#include "online/whole_number.h"
#include "platform/core/log.h"

namespace online {

namespace {

// "count*horizon", both whole and not negative.
std::optional<std::pair<std::int64_t, std::int64_t>> count_of(const std::string& payload) {
    const std::size_t corte = payload.find('*');
    if (corte == std::string::npos || payload.find('*', corte + 1) != std::string::npos) return std::nullopt;
    const auto n = whole_number<std::int64_t>(std::string_view(payload).substr(0, corte));
    const auto h = whole_number<std::int64_t>(std::string_view(payload).substr(corte + 1));
    if (!n || !h || *n < 0 || *h < 0 || *h > max_order_tick) return std::nullopt;
    return std::pair{*n, *h};
}

void drop(const std::string& why) { plat::log_warning("online: catch-up message dropped: " + why); }

}  // namespace

void relayngo::log_commit(const std::string& mensaje) { compromisos.push_back({batalla().tiempobucle, mensaje}); }

void relayngo::send_catch_up_hello() {
    send_to_host(msg_aldia, std::to_string(compromisos.size()) + "*" + std::to_string(horizonte));
}

void relayngo::RpcServer_aldia(plat::client_id clientID, const std::string& payload) {
    if (payload.size() > max_payload_bytes) return drop("too long");
    if (const auto cuenta = count_of(payload)) return on_catch_up_count(clientID, cuenta->first, cuenta->second);
    const std::optional<move_command> m = read_move_command(payload);
    if (!m || m->phase != fase::compromiso) return drop("neither a count nor a commit");
    on_catch_up_commit(clientID, *m);
}

void relayngo::on_catch_up_count(plat::client_id from, std::int64_t n, std::int64_t h) {
    const auto mios = static_cast<std::int64_t>(compromisos.size());
    if (!soyserver) {
        if (from != 0) return drop("a count that is not the host's");
        horizonte = std::max(horizonte, h);
        migrando_ = false;
        for (std::int64_t i = n; i < mios; ++i) send_to_host(msg_aldia, compromisos[static_cast<std::size_t>(i)].mensaje);
        return;
    }
    if (from == 0 || slot_of_connection(from) < 0) return drop("a count from a connection of no participant");
    aldia_visto_ = true;
    // The survivor may have heard a later horizon of the lost host than this one did.
    horizonte_anunciado = std::max(horizonte_anunciado, h);
    for (std::int64_t i = n; i < mios; ++i) send_to(from, msg_orden, compromisos[static_cast<std::size_t>(i)].mensaje);
    aldia_de_ = from;
    aldia_faltan_ = std::max<std::int64_t>(0, n - mios);
    aldia_pendiente_ = aldia_faltan_ > 0;
    send_to(from, msg_aldia, std::to_string(mios) + "*" + std::to_string(horizonte_anunciado));
    if (!aldia_pendiente_) end_catch_up();
}

void relayngo::on_catch_up_commit(plat::client_id from, const move_command& m) {
    if (!soyserver || from != aldia_de_ || aldia_faltan_ <= 0) return drop("a commit nobody asked for");
    if (!order_inside_battle(batalla(), m) || m.tick < 0 || m.tick > max_order_tick) return drop("it names no soldier");
    on_commit(m, key_of(m));
    note_commit_tick(m.tick);
    if (--aldia_faltan_ == 0) end_catch_up();
}

void relayngo::end_catch_up() {
    aldia_pendiente_ = false;
    std::deque<std::pair<plat::client_id, std::string>> retenidos;
    retenidos.swap(retenidos_);
    for (const auto& [id, payload] : retenidos) RpcServer_CustomMessage(id, payload);
}

}  // namespace online
