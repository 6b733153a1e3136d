#pragma once

#include "app/ranking/ranking_query.h"
#include "app/ranking/ranking_replies.h"
#include "app/ranking/ranking_texts.h"
#include "app/ranking/ranking_time.h"
#include "platform/core/pending.h"
#include "platform/core/task.h"
#include "platform/device/leaderboard.h"
#include "platform/web/web_client.h"
#include "profile/preference_keys.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {
class prefs_store;
}

struct ranking_client_settings {
    std::string base_url;               // the server's base address; "" sends nothing
    std::string access;                 // the server access value: a secret, never logged
    std::filesystem::path secret_file;  // where the profile keeps the player's secret
    std::string leaderboard = "ormgard_victories";  // the store board of the victory count
};

// One HTTPS GET: the reply text, or why there is none.
using web_get = std::function<plat::pending<plat::web_response>(std::string url)>;

// Starts a task on the routines of the scene object that drives the client, so it ends
// with that object.
using task_starter = std::function<void(plat::task<>)>;

enum class name_check { accepted, too_short, bad_characters };

// The ranking server's client: the player id, the daily upload and the ranks, the name,
// ranking pages, the hourly online list and the victory report. Every answer that
// matters is cached in the stored preferences under the keys of profile/preference_keys.h,
// and each request is sent only while its cache is stale. The requests are tasks that
// resume on the main thread; a failed request logs the game's error line and stores
// nothing. The menus' and the battle's panels drive it (ranking_menu, battle_ranking).
class ranking_client {
public:
    ranking_client(web_get get, plat::prefs_store& prefs, ranking_client_settings settings,
                   local_time_source now = system_local_time,
                   plat::device::leaderboard& board = plat::device::device_leaderboard());
    ranking_client(const ranking_client&) = delete;
    ranking_client& operator=(const ranking_client&) = delete;

    // "verid": a new player id, stored as "dbuser" and saved, with a fresh secret kept
    // for the player's writes. Nothing when the server issued none or one is stored.
    plat::task<std::optional<std::string>> cearId();
    // The daily upload ("update", "posvic", "posseg", "total") when it is due, else the
    // cached ranks. Its stamp is saved before anything is sent, so a failed upload waits
    // for the next day. Nothing when "total" failed: the title line keeps its text.
    plat::task<std::optional<title_ranks>> verpos();

    // A name the player typed: stored as "nombreusuario" and saved when it keeps the
    // names' rule and differs from the stored one.
    name_check accept_name(std::string_view name);
    // "cambnom" with an accepted name; the reply is not read.
    plat::task<> send_name(std::string name);

    // A page of a ranking kind in mode 0 (around the player) or 1 (from `offset`). A
    // cached page serves while it is of this hour or the last, and in mode 1 only when it
    // starts at `offset`. Nothing when the request failed.
    plat::task<std::optional<page_reply>> ranking(std::string kind, int modo, std::int64_t offset);
    // The hourly online list seen by `player`, cached for 5 minutes (an online win clears
    // its stamp). Nothing when the request failed.
    plat::task<std::optional<hourly_reply>> rankinghora(std::string player);
    // "creargame": the report of a counted online win; the reply is not read.
    plat::task<> ganargame(std::string player);

    // The player's own counts for the title line, from the stored preferences.
    title_counts counts() const;
    const std::string& posvictorias() const { return posvictorias_; }
    const std::string& posseguidas() const { return posseguidas_; }
    const std::string& total() const { return total_; }
    plat::prefs_store& prefs() { return prefs_; }

private:
    // `script` and `tipo` are string constants; the parameters follow the access value
    // and the request name in the order given.
    plat::task<plat::web_response> send(std::string_view script, std::string_view tipo, std::vector<query_param> params);
    // The player's secret after a write's own parameters, when the profile keeps one.
    std::vector<query_param> with_secret(std::vector<query_param> params) const;
    // The stored name when it keeps the names' rule, else "" (the server keeps its own).
    std::string sendable_name() const;
    void take_count(const plat::web_response& reply, std::string& field, const pref::int_key& key);

    web_get get_;
    plat::prefs_store& prefs_;
    ranking_client_settings settings_;
    local_time_source now_;
    plat::device::leaderboard& board_;
    std::optional<std::string> secret_;
    // The last ranks received; they start from the cache, so a "0" keeps the last known.
    std::string posvictorias_;
    std::string posseguidas_;
    std::string total_;
};

// Logs a failed request as the game's error line: what failed, never the address.
void log_request_error(const plat::web_response& reply);
