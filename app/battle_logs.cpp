/*
 * Follows an online battle from outside, writing its state hashes and the relay's commits to two
 * optional text files. The manager and the relay are looked up again on every call of follow, and
 * the stored handles tell a new object from one already followed. Hashes are then written from the
 * manager's tick hook, while commits are copied by follow itself.
 */
#include "app/battle_logs.h"

#include <ios>
#include <utility>

#include "battle/control/flow/battle_manager.h"
#include "battle/session/battle_session.h"
#include "battle/sim/soldados.h"
#include "online/relayngo.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace {

std::optional<std::ofstream> open_log(const std::optional<std::filesystem::path>& path, bool& opened) {
    if (!path) return std::nullopt;
    std::optional<std::ofstream> f(std::in_place, *path, std::ios::trunc);
    if (!*f) opened = false;
    return f;
}

online::relayngo* relay_of(const plat::engine& e) {
    const plat::scene_object* o = e.find_object("relay", true);
    return o != nullptr ? o->get_component<online::relayngo>() : nullptr;
}

}  // namespace

// opened_ must stay declared before the two streams: its default is set first, and open_log then
// only ever clears it, so one failed log is enough to make opened() false.
battle_logs::battle_logs(const std::optional<std::filesystem::path>& hashes,
                         const std::optional<std::filesystem::path>& commits)
    : hashes_(open_log(hashes, opened_)), commits_(open_log(commits, opened_)) {}

battle_logs::~battle_logs() {
    if (commits_) *commits_ << "late commits " << tarde_ << std::endl;
}

void battle_logs::follow(plat::engine& e) {
    if (hashes_) {
        control::battle_manager* m = control::battle_manager_of(e);
        if (m != nullptr && m != seguida_.get()) follow_hashes(*m);
    }
    if (commits_) {
        online::relayngo* r = relay_of(e);
        if (r != relay_.get()) {
            relay_ = r != nullptr ? plat::handle<online::relayngo>(*r) : plat::handle<online::relayngo>();
            comienzo_escrito_ = false;
            escritos_ = 0;
        }
        if (r != nullptr) follow_commits(*r);
    }
}

// The hook goes after the manager's own: it ends with the results, when the job clears it.
void battle_logs::follow_hashes(control::battle_manager& m) {
    seguida_ = m;
    auto previo = std::move(m.on_tick);
    // The hook refers to hashes_ itself, so this object must outlive any tick that can still call
    // it.
    m.on_tick = [&m, &out = *hashes_, previo = std::move(previo)](int tick) {
        if (previo) previo(tick);
        if (tick % soldados::segundoreset2 != 0) return;
        // The stream keeps its number base, so decimal is restored for the next tick number.
        out << tick << ' ' << std::hex << m.batalla.state_hash_without_orders() << std::dec << std::endl;
    };
}

void battle_logs::follow_commits(const online::relayngo& r) {
    if (!comienzo_escrito_ && !r.jugadoreslista.empty()) write_start(r);
    // Until the player list is filled nothing is counted as written, so commits that came earlier
    // still follow the start lines.
    if (!comienzo_escrito_) return;
    for (; escritos_ < r.compromisos.size(); ++escritos_) *commits_ << "commit " << r.compromisos[escritos_].mensaje << '\n';
    if (r.commits_tarde != tarde_) {
        tarde_ = r.commits_tarde;
        *commits_ << "late commits " << tarde_ << '\n';
    }
    commits_->flush();
}

void battle_logs::write_start(const online::relayngo& r) {
    comienzo_escrito_ = true;
    const battle_session& s = r.sesion();
    *commits_ << "battle map " << s.mapa << " players " << s.Playerss << '\n';
    for (const online::relayngo::jugador& j : r.jugadoreslista) *commits_ << "army " << j.idplayer << ' ' << j.ejercito << '\n';
}
