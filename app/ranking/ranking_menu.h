#pragma once

#include "app/ranking/ranking_client.h"
#include "app/ranking/ranking_menu_view.h"
#include "app/ranking/ranking_query.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace plat::device {
class reachability;
}

// The main menu's side of the ranking (the component `database`): the start-up with the
// player id or the daily upload, the ranking panel's buttons and pages, the hourly list
// and the name change. The scene object that holds it implements the view and starts its
// tasks; the buttons bind to the operations below.
class ranking_menu {
public:
    ranking_menu(ranking_client& client, ranking_menu_view& view, const plat::device::reachability& internet,
                 task_starter start);
    ranking_menu(const ranking_menu&) = delete;
    ranking_menu& operator=(const ranking_menu&) = delete;

    // When the menu scene starts: 2 s, the layout, then with internet the player id
    // ("dbuser" "0") or the daily upload, each ending with the title line.
    plat::task<> start_up();

    void verranking();
    void verrankingvictorias();
    void verrankingseguidas();
    void vertop();
    void bnext();
    void bprev();
    void quitarrank();
    void closeonline();
    void inicio_online();
    void changename(const std::string& name);

    // The panel buttons work; cleared while a page or the hourly list loads.
    bool iniciarboton = true;
    // The click sounds; cleared for the scene when the ranking opens with sound off.
    bool sonidos = true;
    std::string subtiporank{wins_ranking};  // the kind the top and page buttons show
    std::int64_t offset = 0;                // where the page buttons step from
    bool finalr = false;                    // the last page held fewer than 10 rows

private:
    plat::task<> cearId();
    plat::task<> verpos();
    plat::task<> ranking(std::string tipo, int modo);
    plat::task<> rankinghora(std::string player);
    plat::task<> changename2(std::string name);
    // The page of `kind` around the player; it becomes the kind of the top and page buttons.
    void show_around_player(std::string_view kind);
    void show_page(const page_reply& page, const std::string& tipo, int modo);
    void click();
    bool online() const;

    ranking_client& client_;
    ranking_menu_view& view_;
    const plat::device::reachability& internet_;
    task_starter start_;
};
