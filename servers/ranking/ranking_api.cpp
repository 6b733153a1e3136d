/*
 * Answers the ranking scripts over two GET paths, one for the player database and one for the
 * hourly victories. Each request passes through `serving`, which checks the access value, holds
 * the state's lock and calls the script, and the script picks its action by `tipo`. The parameter
 * helpers throw `refused` on bad input, and `serving` turns that into a status with the body "0".
 * Changes to an existing player go through `owned_player` first, which asks for the player's key.
 */
#include "servers/ranking/ranking_api.h"

#include "platform/services/protocol/ranking_rules.h"
#include "platform/services/protocol/secret_text.h"
#include "servers/ranking/player_key.h"
#include "servers/ranking/ranking_replies.h"

#include <httplib.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace srv {

namespace {

constexpr int page_rows = 10;
constexpr int hourly_rows = 15;

// A request the script cannot serve: its answer is this status with "0".
struct refused {
    // Stays 400 for bad parameters; a failed key check passes 403 and a reached limit 429.
    int status = 400;
};

std::string parameter(const httplib::Request& req, const char* name) {
    if (!req.has_param(name)) throw refused{};
    return req.get_param_value(name);
}

std::int64_t count_parameter(const httplib::Request& req, const char* name) {
    const auto value = plat::whole_number_of(parameter(req, name));
    if (!value) throw refused{};
    return *value;
}

// Names are optional until the player picks one; a given one must be a proper name.
std::string name_parameter(const httplib::Request& req) {
    std::string name = req.has_param("name") ? req.get_param_value("name") : "";
    if (!name.empty() && !plat::is_player_name(name)) throw refused{};
    return name;
}

ranking_kind kind_parameter(const httplib::Request& req) {
    const std::string kind = parameter(req, "subtipo");
    if (kind == "victorias") return ranking_kind::wins;
    if (kind == "seguidas") return ranking_kind::streak;
    throw refused{};
}

// Wall-clock time, because win times are kept in the database and must still compare after a
// restart. The rate limiters run on state.clock instead.
std::int64_t now_seconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string position_reply(const std::optional<std::int64_t>& position) {
    return position ? std::to_string(*position) : "0";
}

std::string ranking_page(ranking_state& state, const httplib::Request& req) {
    const ranking_kind kind = kind_parameter(req);
    const std::int64_t mode = count_parameter(req, "modo");
    std::int64_t offset = count_parameter(req, "offset");
    // Mode 0 shows the page that holds the player and replaces the offset sent, though that
    // parameter must still be present and a number. Mode 1 uses the offset as sent.
    if (mode == 0) {
        const std::int64_t id = count_parameter(req, "id");
        const std::int64_t own = count_parameter(req, kind == ranking_kind::wins ? "vic" : "seg");
        const auto position = state.store.position_of(kind, id);
        // A player without a row is placed by the count it sent.
        const std::int64_t pos = position ? *position : state.store.position_for(kind, own);
        // Rounds down to the start of a page: position 23 gives 22 / 10 * 10 = 20, the page with
        // positions 21 to 30, and position 10 gives 0.
        offset = std::max<std::int64_t>(0, (pos - 1) / page_rows * page_rows);
    } else if (mode != 1) {
        throw refused{};
    }
    return page_reply(state.store.page(kind, offset, page_rows), offset, state.settings.faults.short_rows);
}

// The secret a new player chose, kept as its hash; "" when it chose none.
std::string new_key_hash(const httplib::Request& req) {
    if (!req.has_param("key")) return {};
    const std::string key = req.get_param_value("key");
    // An improper key refuses the sign-up instead of creating a player without one, who could
    // never change its row later.
    if (!plat::is_player_key(key)) throw refused{};
    return key_hash(key);
}

// The player named by `id_name`, once the request has shown that player's secret: a
// player id is public, so it alone writes nothing.
std::int64_t owned_player(const ranking_store& store, const httplib::Request& req, const char* id_name) {
    const std::int64_t id = count_parameter(req, id_name);
    const std::string key = req.has_param("key") ? req.get_param_value("key") : "";
    const auto kept = store.key_hash_of(id);
    // An unknown id and a key that does not match get the same 403. A player kept with "" never
    // matches, so renaming, updating and reporting wins stay closed to it.
    if (!kept || !key_matches(key, *kept)) throw refused{403};
    return id;
}

std::string player_database(ranking_state& state, const std::string& tipo, const httplib::Request& req) {
    ranking_store& store = state.store;
    if (tipo == "verid") {
        // The limiter is asked before the parameters are read, so a malformed sign-up counts too.
        // A parameter refused afterwards throws before add_player is called, and no row is
        // written.
        if (!state.sign_ups.take(req.remote_addr, state.clock.now())) throw refused{429};
        const std::int64_t id = store.add_player(count_parameter(req, "vic"), count_parameter(req, "seg"),
                                                 name_parameter(req), new_key_hash(req));
        return id > 0 ? std::to_string(id) : "0";
    }
    if (tipo == "cambnom") {
        const std::int64_t player = owned_player(store, req, "player");
        const std::string name = parameter(req, "name");
        // Here the name is required and must be proper, whereas "update" may leave it out and so
        // keep the old one.
        if (!plat::is_player_name(name)) throw refused{};
        return store.rename(player, name) ? "1" : "0";
    }
    if (tipo == "update") {
        const std::int64_t id = owned_player(store, req, "id");
        return store.update(id, count_parameter(req, "vic"), count_parameter(req, "seg"), name_parameter(req)) ? "1"
                                                                                                              : "0";
    }
    if (tipo == "posvic") return position_reply(store.position_of(ranking_kind::wins, count_parameter(req, "id")));
    if (tipo == "posseg") return position_reply(store.position_of(ranking_kind::streak, count_parameter(req, "id")));
    if (tipo == "total") return std::to_string(store.player_count());
    if (tipo == "ranking") return ranking_page(state, req);
    throw refused{};
}

std::string victories(ranking_state& state, const std::string& tipo, const httplib::Request& req) {
    ranking_store& store = state.store;
    // The cast drops fractions: a window of 90.5 seconds counts as 90.
    const std::int64_t since = now_seconds() - static_cast<std::int64_t>(state.settings.hour_seconds);
    if (tipo == "ranking") {
        const std::int64_t player = count_parameter(req, "player");
        // The player's own wins are counted apart from the list, so they are reported even when
        // the player is not among its 15 rows.
        return hourly_reply(store.hourly(since, hourly_rows), store.wins_since(player, since),
                            state.settings.faults.short_rows);
    }
    if (tipo == "creargame") {
        const std::int64_t player = owned_player(store, req, "player");
        // Wins are reported by the winner alone: no player climbs the hourly list faster
        // than battles can be played.
        if (store.wins_since(player, since) >= state.settings.wins_per_hour) throw refused{429};
        if (!state.victories.take(req.remote_addr, state.clock.now())) throw refused{429};
        return store.record_win(player, now_seconds()) ? "1" : "0";
    }
    throw refused{};
}

using script = std::function<std::string(ranking_state&, const std::string&, const httplib::Request&)>;

// Checks the access value and the fault switches, then lets the script answer.
httplib::Server::Handler serving(ranking_state& state, script answer) {
    // The handler owns its script but only refers to the state, which must outlive the server's
    // use of the handler.
    return [&state, answer = std::move(answer)](const httplib::Request& req, httplib::Response& res) {
        const ranking_faults& faults = state.settings.faults;
        // Sleeps before the lock is taken, so one delayed answer does not hold up the others.
        // Requests with a wrong access value are delayed as well.
        if (faults.delay_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(faults.delay_ms));
        const std::string secu = req.has_param("secu") ? req.get_param_value("secu") : "";
        if (!plat::same_secret(secu, state.settings.access_value)) {
            res.status = 403;
            res.set_content("0", "text/plain");
            return;
        }
        if (faults.status != 0) {
            res.status = faults.status;
            res.set_content("error", "text/plain");
            return;
        }
        try {
            // One lock serves both paths. It keeps a check and the write that follows together,
            // such as counting a player's wins and then recording one, and covers the shared
            // limiters and database connection.
            std::lock_guard guard(state.lock);
            std::string reply = answer(state, req.has_param("tipo") ? req.get_param_value("tipo") : "", req);
            // The script has already run, so with zero_replies its writes still take place and
            // only the answer changes.
            res.set_content(faults.zero_replies ? "0" : reply, "text/plain");
        } catch (const refused& r) {
            res.status = r.status;
            res.set_content("0", "text/plain");
        }
    };
}

}  // namespace

void install_ranking_api(httplib::Server& server, ranking_state& state) {
    server.Get("/ormgard/ormgarddb.php", serving(state, player_database));
    server.Get("/ormgard/ogvictorias.php", serving(state, victories));
}

}  // namespace srv
