/*
 * Talks to the ranking server through coroutines that share one helper, send, which builds the
 * address and awaits the web GET. Ranking pages and the hourly list are answered from the
 * preferences while their stamps are fresh; otherwise the reply text is stored with its stamp and
 * then parsed. The daily upload moves its stamp first and then runs four requests in turn. Until
 * cearId has stored an id, verpos and ranking would send the fallback one, and cearId also makes
 * the secret that with_secret adds to later writes.
 */
#include "app/ranking/ranking_client.h"

#include "app/ranking/player_secret.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/services/protocol/ranking_rules.h"

#include <utility>

namespace {

std::string number(std::int64_t value) { return std::to_string(value); }

constexpr const char* no_address = "no ranking server address is set";

}  // namespace

void log_request_error(const plat::web_response& reply) {
    plat::log_warning(std::string(ranking_text::request_error) + reply.error);
}

// The initialisers run in the order the members are declared, so settings_ and prefs_ must stay
// declared before secret_ and the three rank texts, which read from them. The preferences and the
// board are held by reference and must outlive the client. Without a readable secret file the
// client still works, with secret_ empty.
ranking_client::ranking_client(web_get get, plat::prefs_store& prefs, ranking_client_settings settings,
                               local_time_source now, plat::device::leaderboard& board)
    : get_(std::move(get)),
      prefs_(prefs),
      settings_(std::move(settings)),
      now_(std::move(now)),
      board_(board),
      secret_(load_player_secret(settings_.secret_file)),
      posvictorias_(number(pref::read(prefs_, pref::rankingt))),
      posseguidas_(number(pref::read(prefs_, pref::rankingc))),
      total_(number(pref::read(prefs_, pref::totalusuarios))) {}

plat::task<plat::web_response> ranking_client::send(std::string_view script, std::string_view tipo,
                                                    std::vector<query_param> params) {
    // This test must come before get_ is called: the client that make_ranking_client builds
    // without a factory has a GET returning a default-constructed pending, which is never meant to
    // be awaited. The caller gets an ordinary failed reply instead.
    if (settings_.base_url.empty()) co_return plat::web_response{{}, no_address};
    plat::pending<plat::web_response> reply = get_(ranking_url(settings_.base_url, script, settings_.access, tipo, params));
    plat::web_response response = co_await reply;
    co_return response;
}

std::vector<query_param> ranking_client::with_secret(std::vector<query_param> params) const {
    // The key goes last, after the write's own parameters. Without a secret the request is still
    // sent, just with no "key".
    if (secret_) params.push_back({"key", *secret_});
    return params;
}

std::string ranking_client::sendable_name() const {
    const std::string name = pref::read(prefs_, pref::nombreusuario);
    return plat::is_player_name(name) ? name : std::string();
}

title_counts ranking_client::counts() const {
    // The values are matched to the fields of title_counts by position, so a reordering there must
    // be repeated here.
    return {pref::read(prefs_, pref::dbuser), pref::read(prefs_, pref::fraccion), pref::read(prefs_, pref::vic),
            pref::read(prefs_, pref::vicrec)};
}

plat::task<std::optional<std::string>> ranking_client::cearId() {
    // Any stored id other than the fallback ends the call, so calling again cannot replace a
    // player's id or overwrite its secret.
    if (pref::read(prefs_, pref::dbuser) != pref::dbuser.fallback) co_return std::nullopt;
    // Without a server no secret is made for an id that cannot come.
    if (settings_.base_url.empty()) {
        log_request_error({{}, no_address});
        co_return std::nullopt;
    }
    // The secret is on disk before the server hears of it; if it cannot be kept, no id is
    // requested. When the request then fails, "dbuser" stays at its fallback, so the next call
    // makes another secret and writes it over this one.
    std::optional<std::string> secret = make_player_secret(settings_.secret_file);
    if (!secret) co_return std::nullopt;
    secret_ = secret;
    const title_counts own = counts();
    auto request = send(ranking_script::player_database, "verid",
                        {{"vic", number(own.victories)}, {"seg", number(own.best_streak)}, {"name", sendable_name()},
                         {"key", *secret}});
    const plat::web_response reply = co_await request;
    if (!reply.ok()) {
        log_request_error(reply);
        co_return std::nullopt;
    }
    std::optional<std::string> id = issued_player_id(reply.text);
    if (!id) {
        // A reply of "0" ends quietly as the server issuing no id; other text without an id is
        // warned about, and the text itself is not logged.
        if (reply.text != "0") plat::log_warning("the ranking server's reply holds no player id");
        co_return std::nullopt;
    }
    pref::write(prefs_, pref::dbuser, *id);
    prefs_.save();
    co_return id;
}

// The member and the stored value change together, and only when known_count finds a count in the
// reply; otherwise both keep the last known rank. Nothing is saved here: verpos saves once after
// its counts.
void ranking_client::take_count(const plat::web_response& reply, std::string& field, const pref::int_key& key) {
    if (!reply.ok()) {
        log_request_error(reply);
        return;
    }
    if (const auto count = known_count(reply.text)) {
        field = number(*count);
        pref::write(prefs_, key, *count);
    }
}

plat::task<std::optional<title_ranks>> ranking_client::verpos() {
    const std::int32_t now = hour_stamp(now_());
    if (!upload_due(pref::read(prefs_, pref::dateupdate), now)) {
        co_return title_ranks{number(pref::read(prefs_, pref::rankingt)), number(pref::read(prefs_, pref::totalusuarios)),
                              number(pref::read(prefs_, pref::rankingc))};
    }
    pref::write(prefs_, pref::dateupdate, now);
    prefs_.save();
    // Taken once, so the store board and the server are given the same victory count even if the
    // preferences change while a request is waiting.
    const title_counts own = counts();
    board_.report_score(settings_.leaderboard, own.victories, [](bool) {});

    auto update = send(ranking_script::player_database, "update",
                       with_secret({{"vic", number(own.victories)}, {"seg", number(own.best_streak)}, {"id", own.id},
                                    {"name", sendable_name()}}));
    const plat::web_response updated = co_await update;
    // A failed update is only logged and the ranks are still asked for. Awaiting it first means
    // "posvic" and "posseg" are sent after the server has answered the new counts.
    if (!updated.ok()) log_request_error(updated);

    auto posvic = send(ranking_script::player_database, "posvic", {{"id", own.id}});
    const plat::web_response wins_rank = co_await posvic;
    take_count(wins_rank, posvictorias_, pref::rankingt);

    auto posseg = send(ranking_script::player_database, "posseg", {{"id", own.id}});
    const plat::web_response streak_rank = co_await posseg;
    take_count(streak_rank, posseguidas_, pref::rankingc);

    auto total = send(ranking_script::player_database, "total", {});
    const plat::web_response players = co_await total;
    // Only this failure gives up the title line. If "posvic" or "posseg" failed, the result below
    // carries the last known rank in its place.
    if (!players.ok()) {
        log_request_error(players);
        co_return std::nullopt;
    }
    take_count(players, total_, pref::totalusuarios);
    prefs_.save();
    co_return title_ranks{posvictorias_, total_, posseguidas_};
}

name_check ranking_client::accept_name(std::string_view name) {
    // The length is counted in bytes. An unchanged name also stops here, so it is neither stored
    // nor sent again.
    if (name.size() < plat::player_name_min || name == pref::read(prefs_, pref::nombreusuario)) {
        return name_check::too_short;
    }
    if (!plat::is_player_name(name)) return name_check::bad_characters;
    pref::write(prefs_, pref::nombreusuario, name);
    // Saved at once: the daily upload sends the stored name, so a name lost on quitting
    // would undo the change on the server the next day.
    prefs_.save();
    return name_check::accepted;
}

plat::task<> ranking_client::send_name(std::string name) {
    auto request = send(ranking_script::player_database, "cambnom",
                        with_secret({{"player", pref::read(prefs_, pref::dbuser)}, {"name", name}}));
    const plat::web_response reply = co_await request;
    if (!reply.ok()) log_request_error(reply);
}

// One page is kept for each kind and mode, so a page at another offset replaces the one before it.
// With the mode-1 page from offset 10 cached this hour, a call for offset 20 finds a fresh stamp
// but a different offset, sends the request and overwrites the stored page.
plat::task<std::optional<page_reply>> ranking_client::ranking(std::string kind, int modo, std::int64_t offset) {
    const pref::string_key text_key = pref::ranking_page(kind, modo);
    const pref::int_key stamp_key = pref::ranking_page_stamp(kind, modo);
    const std::int32_t now = hour_stamp(now_());
    if (page_fresh(pref::read(prefs_, stamp_key), now)) {
        page_reply cached = parse_page(pref::read(prefs_, text_key));
        // The mode-0 page is the one around the player whatever the offset; a mode-1
        // page is another page for another offset.
        if (modo == 0 || cached.offset == offset) co_return cached;
    }
    const title_counts own = counts();
    auto request = send(ranking_script::player_database, "ranking",
                        {{"offset", number(offset)}, {"modo", number(modo)}, {"subtipo", kind},
                         {"vic", number(own.victories)}, {"seg", number(own.best_streak)}, {"id", own.id}});
    const plat::web_response reply = co_await request;
    if (!reply.ok()) {
        log_request_error(reply);
        co_return std::nullopt;
    }
    pref::write(prefs_, text_key, reply.text);
    // The stamp is the hour read before the request was sent, so a slow reply counts as older, not
    // newer, than it is.
    pref::write(prefs_, stamp_key, now);
    prefs_.save();
    co_return parse_page(reply.text);
}

plat::task<std::optional<hourly_reply>> ranking_client::rankinghora(std::string player) {
    const std::int32_t now = minute_stamp(now_());
    if (hourly_fresh(pref::read(prefs_, pref::date_update_ranking), now)) {
        co_return parse_hourly(pref::read(prefs_, pref::data_text_ranking));
    }
    auto request = send(ranking_script::victories, "ranking", {{"player", player}});
    const plat::web_response reply = co_await request;
    if (!reply.ok()) co_return std::nullopt;
    // The raw reply is stored, not the parsed list, so a cached answer and a new one go through
    // the same parse_hourly. Text and stamp are written together, after the reply is known to be
    // good; a failed request leaves the earlier pair as it was.
    pref::write(prefs_, pref::data_text_ranking, reply.text);
    pref::write(prefs_, pref::date_update_ranking, now);
    prefs_.save();
    co_return parse_hourly(reply.text);
}

plat::task<> ranking_client::ganargame(std::string player) {
    // This write carries the secret as its last parameter, and a stored name that breaks the
    // names' rule goes out as "".
    auto request = send(ranking_script::victories, "creargame",
                        with_secret({{"player", player}, {"name", sendable_name()}}));
    const plat::web_response reply = co_await request;
    if (!reply.ok()) log_request_error(reply);
}
