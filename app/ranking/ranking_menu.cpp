/*
 * Runs the main menu's ranking: the button operations check their guards, update the kind and
 * offset, and hand a coroutine to start_, which awaits the client and passes the result to the
 * view. iniciarboton is the shared lock, cleared while a page or the hourly list loads and set
 * again at the end. The page loaded last decides offset and finalr, which the next and previous
 * buttons then use.
 */
#include "app/ranking/ranking_menu.h"

#include "app/ranking/ranking_layout.h"
#include "app/ranking/ranking_texts.h"
#include "platform/core/log.h"
#include "platform/core/waits.h"
#include "platform/device/reachability.h"
#include "platform/prefs/prefs_store.h"
#include "profile/preference_keys.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

constexpr double start_delay_seconds = 2.0;
constexpr std::int64_t page_step = 10;

own_standing own_standing_of(const plat::prefs_store& prefs) {
    return {pref::read(prefs, pref::dbuser), pref::read(prefs, pref::nombreusuario), pref::read(prefs, pref::fraccion),
            pref::read(prefs, pref::vicrec)};
}

}  // namespace

ranking_menu::ranking_menu(ranking_client& client, ranking_menu_view& view, const plat::device::reachability& internet,
                           task_starter start)
    : client_(client), view_(view), internet_(internet), start_(std::move(start)) {}

bool ranking_menu::online() const { return internet_.internet_reachable(); }

void ranking_menu::click() {
    if (sonidos) view_.play_click();
}

plat::task<> ranking_menu::start_up() {
    co_await plat::wait_seconds{start_delay_seconds};
    // The layout comes before the internet check, so an offline start still gets its panels and
    // row slots.
    view_.lay_out_panels();
    if (!online()) co_return;
    if (pref::read(client_.prefs(), pref::dbuser) == pref::dbuser.fallback) {
        auto first = cearId();
        co_await first;
    } else {
        auto daily = verpos();
        co_await daily;
    }
}

plat::task<> ranking_menu::cearId() {
    auto request = client_.cearId();
    const std::optional<std::string> id = co_await request;
    if (!id) co_return;
    // The new id is shown as the player label, then the daily upload runs at once, so the title
    // line is filled in the same start-up.
    view_.cambiar_nombreplayer(*id);
    auto daily = verpos();
    co_await daily;
}

plat::task<> ranking_menu::verpos() {
    auto upload = client_.verpos();
    const std::optional<title_ranks> ranks = co_await upload;
    if (ranks) view_.set_title_line(ranking_text::title_line(client_.counts(), *ranks, view_.txtvic()));
}

// The kind is taken by value so that the coroutine keeps its own copy across the wait, whatever
// happens to subtiporank. A failed request leaves the rows empty, the old title in place and the
// page buttons hidden until a later load succeeds; the other panel buttons work again.
plat::task<> ranking_menu::ranking(std::string tipo, int modo) {
    iniciarboton = false;
    view_.show_loading(true);
    view_.show_page_buttons(false);
    view_.clear_page_rows();
    // Whatever happens to the request, the buttons work again afterwards.
    try {
        auto request = client_.ranking(tipo, modo, offset);
        const std::optional<page_reply> page = co_await request;
        if (page) show_page(*page, tipo, modo);
    } catch (const std::exception& e) {
        plat::log_warning(std::string("the ranking page failed: ") + e.what());
    }
    iniciarboton = true;
    view_.show_loading(false);
}

void ranking_menu::show_page(const page_reply& page, const std::string& tipo, int modo) {
    view_.set_ranking_title(ranking_text::ranking_title(tipo));
    view_.clear_page_rows();
    const std::vector<page_row> rows = page_rows_of(page, modo, tipo, own_standing_of(client_.prefs()));
    for (std::size_t i = 0; i < rows.size(); ++i) view_.place_page_row(static_cast<int>(i), rows[i]);
    // A page around the player tells where it starts, and the page buttons step from there. If it
    // starts at 40, the next page is asked for at 50. A page without an offset leaves the current
    // one.
    if (page.offset) offset = *page.offset;
    finalr = is_last_page(page.received_rows);
    view_.show_page_buttons(true);
}

// The lock is released after the catch as well, so a failed list cannot leave the panel's buttons
// dead. The name is held by value for the length of the wait.
plat::task<> ranking_menu::rankinghora(std::string player) {
    iniciarboton = false;
    try {
        auto load = show_hourly_list(client_, view_.online_list(), player, own_row_name::name);
        co_await load;
    } catch (const std::exception& e) {
        plat::log_warning(std::string("the hourly list failed: ") + e.what());
    }
    iniciarboton = true;
}

void ranking_menu::verranking() {
    if (!iniciarboton || !view_.finintro()) return;
    // Read before the click, so with the sound off even this first click is silent. Nothing here
    // sets sonidos back to true.
    if (pref::read(client_.prefs(), pref::sonidos) == 0) sonidos = false;
    click();
    view_.show_ranking_panel(true);
    if (online()) start_(ranking(std::string(wins_ranking), 0));
}

void ranking_menu::verrankingvictorias() { show_around_player(wins_ranking); }

void ranking_menu::verrankingseguidas() { show_around_player(streak_ranking); }

// The kind is changed only after the guard and the internet check, so when either stops the call,
// the top and page buttons keep the kind they had.
void ranking_menu::show_around_player(std::string_view kind) {
    if (!iniciarboton) return;
    view_.show_online_panel(false);
    click();
    if (!online()) return;
    subtiporank = kind;
    start_(ranking(subtiporank, 0));
}

void ranking_menu::vertop() {
    if (!iniciarboton) return;
    view_.show_online_panel(false);
    click();
    if (!online()) return;
    // Mode 1 lists from offset, so zero gives the head of the ranking, and the next button goes on
    // from there.
    offset = 0;
    start_(ranking(subtiporank, 1));
}

// The page buttons are hidden while a page loads; the guard keeps two loads of the
// panel from running at once even so.
void ranking_menu::bnext() {
    if (!iniciarboton) return;
    click();
    // finalr is tested before offset moves, so pressing next on the last page changes nothing.
    if (!online() || finalr) return;
    offset += page_step;
    start_(ranking(subtiporank, 1));
}

void ranking_menu::bprev() {
    if (!iniciarboton) return;
    click();
    if (!online()) return;
    // Stops at zero: a page around the player may start at 4, and one step back from it would
    // otherwise ask for offset -6.
    offset = std::max<std::int64_t>(offset - page_step, 0);
    start_(ranking(subtiporank, 1));
}

// Has no iniciarboton guard, so the panel can be closed while its list is still loading; that load
// runs on and releases the lock itself.
void ranking_menu::closeonline() {
    click();
    view_.show_online_panel(false);
}

void ranking_menu::quitarrank() {
    click();
    closeonline();
    view_.show_ranking_panel(false);
}

void ranking_menu::inicio_online() {
    if (!iniciarboton) return;
    click();
    view_.show_online_panel(true);
    start_(rankinghora(pref::read(client_.prefs(), pref::dbuser)));
}

void ranking_menu::changename(const std::string& name) { start_(changename2(name)); }

plat::task<> ranking_menu::changename2(std::string name) {
    // Clears the message of an earlier attempt, so an accepted name leaves no old complaint under
    // the input.
    view_.set_name_description("");
    const name_check check = client_.accept_name(name);
    if (check == name_check::accepted) {
        // The name is already stored by now, so if this request fails the name stays and the next
        // daily upload carries it.
        auto request = client_.send_name(name);
        co_await request;
        co_return;
    }
    view_.set_name_description(check == name_check::too_short ? ranking_text::name_too_short
                                                              : ranking_text::name_characters);
    // Puts the stored name back in the input, so a rejected text does not look as if it had been
    // taken.
    view_.set_name_input(pref::read(client_.prefs(), pref::nombreusuario));
}
