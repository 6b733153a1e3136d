/*
 * Checks the exact strings and numbers behind the ranking screens: title line, labels, request
 * URLs and panel scales. The tests pass literal values to plain functions and share no state.
 */
#include "app/ranking/ranking_layout.h"
#include "app/ranking/ranking_query.h"
#include "app/ranking/ranking_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(RankingTexts, TheTitleLineAndTheLabels) {
    // The second group's 5 and 120 form the wins rank 5/120; its 17 is the rank after the record.
    EXPECT_EQ(ranking_text::title_line({"12", 40, 3, 9}, {"5", "120", "17"}, "Next: 10 wins"),
              "PLAYER: P12   40 WINS  RANK: 5/120   3 CONSECUTIVE WINS   RECORD 9  RANK: 17\nNext: 10 wins");
    EXPECT_EQ(ranking_text::player_label("0"), "Waiting id");
    EXPECT_EQ(ranking_text::player_label("12"), "12");
    EXPECT_EQ(ranking_text::ranking_title("victorias"), "TOTAL WINS RANKING");
    EXPECT_EQ(ranking_text::ranking_title("seguidas"), "CONSECUTIVE WINS RANKING");
}

TEST(RankingTexts, AQueryKeepsItsOrderAndEscapesEveryValue) {
    // After secu and tipo the parameters keep the order given, and a space becomes %20, not a
    // plus.
    EXPECT_EQ(ranking_url("https://127.0.0.1:7443", ranking_script::player_database, "a&b=c d/e", "cambnom",
                          {{"player", "12"}, {"name", "Ab c"}, {"key", "K1"}}),
              "https://127.0.0.1:7443/ormgard/ormgarddb.php?secu=a%26b%3Dc%20d%2Fe&tipo=cambnom&player=12&name=Ab%20c&key=K1");
    // In UTF-8 ñ is two bytes, hence two escapes.
    EXPECT_EQ(ranking_url("https://h", ranking_script::victories, "s", "ranking", {{"player", "ñ_-.~"}}),
              "https://h/ormgard/ogvictorias.php?secu=s&tipo=ranking&player=%C3%B1_-.~");
}

TEST(RankingLayout, ThePanelsScaleWithTheScreen) {
    const menu_panel_layout full_hd = menu_panel_layout_for({1920.0f, 1080.0f});
    EXPECT_FLOAT_EQ(full_hd.panel_scale, 1.0f);
    EXPECT_EQ(full_hd.online_position, plat::vec2(0.0f, 100.0f));
    EXPECT_FLOAT_EQ(full_hd.image_scale, 1080.0f / 438.0f);
    const menu_panel_layout wide = menu_panel_layout_for({2560.0f, 540.0f});
    EXPECT_FLOAT_EQ(wide.panel_scale, 0.5f);
    EXPECT_EQ(wide.online_position, plat::vec2(0.0f, 50.0f));
    // The width decides here, as 540/438 is only about 1.23; dividing 2.5 by the panel scale gives
    // 5.
    EXPECT_FLOAT_EQ(wide.image_scale, 2.5f / 0.5f);
    // A screen of no size falls back to scale 1.
    const menu_panel_layout none = menu_panel_layout_for({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(none.panel_scale, 1.0f);
    EXPECT_FLOAT_EQ(none.image_scale, 1.0f);

    const exit_button_layout exit = exit_button_layout_for(640.0f);
    EXPECT_FLOAT_EQ(exit.scale, 0.5f);
    EXPECT_EQ(exit.position, plat::vec2(-31.0f, 31.0f));
}

}  // namespace
