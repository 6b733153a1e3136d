#pragma once

#include "platform/core/math.h"

#include <cstddef>

// Where the ranking panels put things: pure numbers, so the menus' and the battle's scene
// objects only apply them.

inline constexpr int page_row_slots = 10;     // rows of a ranking page
inline constexpr float page_row_spacing = 50.0f;
inline constexpr int hourly_rows_shown = 15;  // rows of the hourly list: three columns of five
inline constexpr int hourly_column_rows = 5;
inline constexpr float hourly_column_width = 495.0f;
inline constexpr float hourly_row_height = 100.0f;

// The texts of the player's own row on a ranking page: (241, 196, 15).
inline const plat::vec4 own_page_row_colour{241.0f / 255.0f, 196.0f / 255.0f, 15.0f / 255.0f, 1.0f};
// The player's own name in the hourly list: (238, 183, 84).
inline const plat::vec4 own_hourly_name_colour{238.0f / 255.0f, 183.0f / 255.0f, 84.0f / 255.0f, 1.0f};

// Row i of a page, 50 units below the one before, from the row template's local y.
float page_row_y(float template_y, int i);
// `finalr`: a page of fewer than 10 rows is the last one.
bool is_last_page(std::size_t received_rows);

// Row i of the hourly list: its anchored position, columns of five side by side.
plat::vec2 hourly_row_position(int i);
// The medal a row keeps of "primero", "segundo" and "tercero"; rows below the third keep none.
enum class medal { none, primero, segundo, tercero };
medal medal_of(int i);

// The main menu's ranking panels for a screen (width, height), with a = height / 1080:
// `panelranking`, `onlinebattle` and `loadingrank` have their scales multiplied by a,
// `onlinebattle` is anchored at (0, 100 a), and `imagenranking`'s scale is multiplied by
// max(height / 438, width / 1024) / a. A screen without height leaves them as they are.
struct menu_panel_layout {
    float panel_scale = 1.0f;
    plat::vec2 online_position{0.0f, 100.0f};
    float image_scale = 1.0f;
};
menu_panel_layout menu_panel_layout_for(plat::vec2 screen);

// The battle scene's exit button "salirbueno", with s = screen width / 1280: scale
// (s, s, s), anchored at (-62 s, 62 s).
struct exit_button_layout {
    float scale = 1.0f;
    plat::vec2 position{-62.0f, 62.0f};
};
exit_button_layout exit_button_layout_for(float screen_width);
