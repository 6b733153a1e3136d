/*
 * Turns row numbers and screen sizes into positions and scales for the ranking panels, with no
 * state, so each result depends on its arguments alone.
 */
#include "app/ranking/ranking_layout.h"

#include <algorithm>

float page_row_y(float template_y, int i) { return template_y - page_row_spacing * static_cast<float>(i); }

// A full page of 10 rows does not count as the last, even when nothing follows it.
bool is_last_page(std::size_t received_rows) { return received_rows < static_cast<std::size_t>(page_row_slots); }

// Rows fill a column downwards before the next begins: row 7 is in column 1, third from the top,
// at (495, -200).
plat::vec2 hourly_row_position(int i) {
    return {hourly_column_width * static_cast<float>(i / hourly_column_rows),
            -hourly_row_height * static_cast<float>(i % hourly_column_rows)};
}

medal medal_of(int i) {
    switch (i) {
        case 0: return medal::primero;
        case 1: return medal::segundo;
        case 2: return medal::tercero;
        default: return medal::none;
    }
}

menu_panel_layout menu_panel_layout_for(plat::vec2 screen) {
    const float a = screen.y / 1080.0f;
    // Written as a negated comparison so that a NaN height is caught along with zero and negative
    // ones, before the division by a.
    if (!(a > 0.0f)) return {};  // no screen yet: the panels keep their authored sizes
    return {a, {0.0f, 100.0f * a}, std::max(screen.y / 438.0f, screen.x / 1024.0f) / a};
}

exit_button_layout exit_button_layout_for(float screen_width) {
    const float s = screen_width / 1280.0f;
    return {s, {-62.0f * s, 62.0f * s}};
}
