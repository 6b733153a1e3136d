#include "platform/services/protocol/lobby.h"

namespace plat {

const lobby_player* lobby::find_player(std::string_view player_id) const {
    for (const auto& p : players) {
        if (p.id == player_id) return &p;
    }
    return nullptr;
}

void apply_changes(lobby& copy, const lobby_changes& changes) {
    // Changes of another lobby, or older than the copy, must not roll it back.
    if (changes.lobby_deleted || changes.after.id != copy.id) return;
    if (changes.version <= copy.version) return;
    copy = changes.after;
}

}  // namespace plat
