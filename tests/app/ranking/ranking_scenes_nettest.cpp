// The rankings as a player meets them, against the reference server on the loopback: the
// main menu's RANKING button, its panels and the name in the settings, and an online
// battle's results; every button pressed through the UI.

#include "../menu/menu_rig.h"
#include "app/online_clients.h"
#include "app/ranking/database.h"
#include "app/ranking/ranking_texts.h"
#include "app/shell/scene_keys.h"
#include "online_battle.h"
#include "platform/core/scene.h"
#include "platform/ui/rect_transform.h"
#include "profile/preference_keys.h"
#include "ranking_server.h"
#include "ranking_views.h"
#include "support/platform/temp_directory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class RankingScenes : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.started()) << server_.why_not();
        rig_ = std::make_unique<menu_test::menu_rig>(
            true, [this](plat::prefs_store& prefs) { return clients_->make_ranking_client(prefs); });
        const auto settings = server_.settings_for(profile_.path());
        ASSERT_TRUE(settings);
        clients_ = std::make_unique<online_clients>(rig_->e().main_thread(), *settings);
        rig_->e().on_input([this] { clients_->poll(); });
    }
    // The scenes and their ranking clients go before the web client they send through; a
    // test's own screen size goes with them.
    void TearDown() override {
        rig_.reset();
        clients_.reset();
        plat::screen::set_size(1280, 720);
    }

    menu_test::menu_rig& r() { return *rig_; }
    bool wait_for(const std::function<bool()>& condition) {
        return test_support::run_frames_until(r().runner, condition);
    }

    // A request straight to the server, as another player's game sends it.
    std::string ask(const std::string& script, const std::string& query) {
        const plat::pending<plat::web_response> reply = clients_->ranking().get(server_.url(script, query));
        if (!wait_for([&] { return reply.done(); })) return "no reply";
        return reply.value().text;
    }
    // Players who won 30, 28, ... and their streaks, with ids from 1.
    void seed_players(int count) {
        for (int i = 0; i < count; ++i) {
            ask("ormgarddb", "tipo=verid&vic=" + std::to_string(30 - 2 * i) + "&seg=" + std::to_string(count - i) +
                                 "&name=Rival" + std::to_string(i) + "&key=otherplayersecret" + std::to_string(i));
        }
    }

    // How many texts of the loaded scene read `content`.
    int texts_reading(const std::string& content) {
        int count = 0;
        const plat::scene& escena = *r().e().active_scene();
        for (std::size_t i = 0; i < escena.root_count(); ++i) {
            for (const plat::text* t : escena.root(i).get_components_in_children<plat::text>(true)) {
                count += t->content() == content;
            }
        }
        return count;
    }

    // The player's id and secret, as the main menu's first start gets them.
    void get_player_id() {
        std::unique_ptr<ranking_client> client = clients_->make_ranking_client(r().prefs);
        bool done = false;
        r().e().start_task([](ranking_client& c, bool& over) -> plat::task<> {
            auto request = c.cearId();
            co_await request;
            over = true;
        }(*client, done));
        ASSERT_TRUE(wait_for([&] { return done; }));
    }

    test_support::ranking_server server_;
    test_support::temp_directory profile_;
    std::unique_ptr<online_clients> clients_;
    std::unique_ptr<menu_test::menu_rig> rig_;
};

// A page's rows as their texts at `column`, top down.
std::vector<std::string> column_of(database& d, const char* column) {
    std::vector<std::string> out;
    for (const auto& fila : d.rankjug) {
        const plat::scene_object* o = fila.get();
        const plat::scene_object* c = o != nullptr ? o->find_child(column) : nullptr;
        if (c != nullptr) out.push_back(c->get_component<plat::text>()->content());
    }
    return out;
}

// A first start: "Waiting id" until the server issues the id, then the title line; the
// RANKING button and each panel button load their pages from the server; the name is
// changed in the settings.
TEST_F(RankingScenes, TheMainMenusRankingPanelsAndTheNameInTheSettings) {
    seed_players(12);
    pref::write(r().prefs, pref::fraccion, 5);
    pref::write(r().prefs, pref::vicrec, 2);
    r().load(app_scenes::main_menu);
    EXPECT_EQ(texts_reading(std::string(ranking_text::waiting_id)), 1);
    ASSERT_TRUE(r().through_start_up());
    ASSERT_TRUE(wait_for([&] { return r().menu().titulo4->content().starts_with("PLAYER: P13 "); }))
        << r().menu().titulo4->content();
    EXPECT_EQ(pref::read(r().prefs, pref::dbuser), "13");
    EXPECT_EQ(r().menu().infoestadonombre_text->content(), "13");
    EXPECT_EQ(texts_reading(std::string(ranking_text::waiting_id)), 0);
    EXPECT_EQ(r().menu().titulo4->content().substr(0, 40), "PLAYER: P13   5 WINS  RANK: 13/13   0 CO");

    database& d = r().controller<database>();
    ranking_menu& panel = *d.panel();
    const auto loaded = [&] { return wait_for([&] { return panel.iniciarboton && !r().shown("loadingrank"); }); };
    ASSERT_TRUE(r().ui.tap("ranking"));
    ASSERT_TRUE(r().shown("panelranking"));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(r().text_at("panelranking/titulorank"), "TOTAL WINS RANKING");
    EXPECT_EQ(column_of(d, "posicion"), (std::vector<std::string>{"11", "12", "13"})) << "the player's ten";
    EXPECT_EQ(column_of(d, "idjugador"), (std::vector<std::string>{"Rival10", "Rival11", "13"}));

    struct step {
        const char* button;
        const char* title;
        const char* first_position;
        std::size_t rows;  // 0: as many as the player's ten holds
    };
    const step steps[] = {
        {"panelranking/bseguidas", "CONSECUTIVE WINS RANKING", nullptr, 0},
        {"panelranking/btop", "CONSECUTIVE WINS RANKING", "1", 10},
        {"panelranking/bonext", "CONSECUTIVE WINS RANKING", "11", 3},
        {"panelranking/boprev", "CONSECUTIVE WINS RANKING", "1", 10},
        {"panelranking/bvictorias", "TOTAL WINS RANKING", "11", 3},
    };
    for (const step& s : steps) {
        SCOPED_TRACE(s.button);
        ASSERT_TRUE(r().ui.tap(s.button));
        ASSERT_TRUE(loaded());
        EXPECT_EQ(r().text_at("panelranking/titulorank"), s.title);
        const std::vector<std::string> positions = column_of(d, "posicion");
        EXPECT_FALSE(positions.empty());
        if (s.rows != 0) {
            EXPECT_EQ(positions.size(), s.rows);
        }
        if (s.first_position != nullptr && !positions.empty()) {
            EXPECT_EQ(positions.front(), s.first_position);
        }
    }

    ASSERT_TRUE(r().ui.tap("panelranking/bonline"));
    ASSERT_TRUE(r().shown("onlinebattle"));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(r().text_at("onlinebattle/tabla/contenido/Text"), ranking_text::not_in_hourly_list("0"));
    ASSERT_TRUE(r().ui.tap("onlinebattle/closeonline"));
    EXPECT_FALSE(r().shown("onlinebattle"));
    ASSERT_TRUE(r().ui.tap("panelranking/quitarrank"));
    EXPECT_FALSE(r().shown("panelranking"));

    ASSERT_TRUE(r().ui.tap("bconfiguracion"));
    const auto type_name = [&](const std::string& name) {
        ASSERT_TRUE(r().ui.tap("configuracion/nombreusuario"));
        r().input.inject_text(name);
        r().frames(1);
        r().input.inject_key(plat::key::enter, true);
        r().frames(1);
        r().input.inject_key(plat::key::enter, false);
        r().frames(1);
    };
    type_name("Kal");
    EXPECT_EQ(r().text_at("configuracion/nombreusuariodesczona"), ranking_text::name_too_short);
    EXPECT_EQ(r().menu().nombreusuario->text(), "") << "the stored name comes back";
    type_name("Kaldrin");
    EXPECT_EQ(r().text_at("configuracion/nombreusuariodesczona"), "");
    EXPECT_EQ(pref::read(r().prefs, pref::nombreusuario), "Kaldrin");
    EXPECT_TRUE(wait_for([&] {
        return ask("ormgarddb", "tipo=ranking&offset=10&modo=1&subtipo=victorias&vic=5&seg=2&id=13").find("Kaldrin") !=
               std::string::npos;
    })) << "the server has the new name";
}

// The texts at `column` of the rows of the battle's hourly list, in their order.
std::vector<std::string> hourly_column(menu_test::menu_rig& r, const char* column) {
    std::vector<std::string> out;
    const plat::scene_object* listado = plat::find_by_path(r.e(), "Canvas/onlinebattle/tabla/contenido/listado");
    for (std::size_t i = 0; listado != nullptr && i < listado->child_count(); ++i) {
        const plat::scene_object* c = listado->child(i).find_child(column);
        if (c != nullptr) out.push_back(c->get_component<plat::text>()->content());
    }
    return out;
}

// An online win in the battle scene on a wide screen: the exit button is laid out for it
// and the screen kept awake, the results report the win to the server, and the results'
// hourly list shows the player's row as "YOU" under a rival with more wins.
TEST_F(RankingScenes, AnOnlineWinIsReportedAndTheResultsShowTheHourlyList) {
    seed_players(2);
    for (int i = 0; i < 2; ++i) ask("ogvictorias", "tipo=creargame&player=1&name=Rival0&key=otherplayersecret0");
    get_player_id();
    ASSERT_EQ(pref::read(r().prefs, pref::dbuser), "3");
    pref::write(r().prefs, pref::nombreusuario, "Kaldrin");
    plat::screen::set_size(1920, 1080);
    control::battle_manager* m = test_support::open_small_battle(r());
    ASSERT_NE(m, nullptr);
    const plat::scene_object* salir = r().e().find_object("salirbueno", true);
    ASSERT_NE(salir, nullptr);
    EXPECT_EQ(salir->get_component<plat::rect_transform>()->anchored_position(), plat::vec2(-93.0f, 93.0f));
    EXPECT_FLOAT_EQ(salir->transform().local_scale().x, 1.5f);
    EXPECT_TRUE(plat::screen::keep_awake()) << "the screen does not sleep during a battle";

    test_support::win_online(*m);
    EXPECT_TRUE(wait_for([&] { return ask("ogvictorias", "tipo=ranking&player=3").ends_with("_1"); }))
        << "the server counts the player's win of the last hour";

    ASSERT_TRUE(r().ui.tap("Canvas/branking"));
    ASSERT_TRUE(r().shown("Canvas/onlinebattle"));
    ASSERT_TRUE(wait_for([&] {
        return r().text_at("Canvas/onlinebattle/tabla/contenido/Text") == ranking_text::congratulations(2);
    })) << r().text_at("Canvas/onlinebattle/tabla/contenido/Text");
    EXPECT_EQ(hourly_column(r(), "nombre"), (std::vector<std::string>{"Rival0", "YOU"}));
    EXPECT_EQ(hourly_column(r(), "victorias"), (std::vector<std::string>{"2", "1"}));
    r().load(app_scenes::main_menu);
    EXPECT_FALSE(plat::screen::keep_awake()) << "nor does it stay awake after it";
}

}  // namespace
