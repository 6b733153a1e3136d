#pragma once

#include "app/ranking/hourly_list_view.h"
#include "app/ranking/ranking_page.h"

#include <string>
#include <string_view>

// What the main menu's ranking shows and reads, as the menu scene's objects implement it:
// the menu controller `entrada`, the ranking panel `panelranking` with its rows and page
// buttons, the hourly panel `onlinebattle`, and the settings' name input.
class ranking_menu_view {
public:
    virtual ~ranking_menu_view() = default;

    // `entrada`: whether its start-up has ended, the text after the title line, the
    // player label and the title line `titulo4`.
    virtual bool finintro() const = 0;
    virtual std::string txtvic() const = 0;
    virtual void cambiar_nombreplayer(const std::string& s) = 0;
    virtual void set_title_line(const std::string& text) = 0;

    // The start-up layout (menu_panel_layout_for) and the 10 empty row slots `rankjug`.
    virtual void lay_out_panels() = 0;
    // The click sound `source`.
    virtual void play_click() = 0;

    virtual void show_ranking_panel(bool shown) = 0;
    virtual void show_loading(bool shown) = 0;       // `loadingrank`
    virtual void show_page_buttons(bool shown) = 0;  // `bonext` and `boprev`
    virtual void set_ranking_title(std::string_view text) = 0;  // `titulorank`
    // Destroys the rows held in `rankjug`; a row is made from `jugadorr` into slot i at
    // page_row_y of the template's y, its texts in own_page_row_colour when it is own.
    virtual void clear_page_rows() = 0;
    virtual void place_page_row(int slot, const page_row& row) = 0;

    virtual void show_online_panel(bool shown) = 0;
    virtual hourly_list_view& online_list() = 0;

    // `nombreusuario` and the text under it, `nombreusuariodesc`.
    virtual void set_name_input(const std::string& text) = 0;
    virtual void set_name_description(std::string_view text) = 0;
};
