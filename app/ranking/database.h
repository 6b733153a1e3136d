#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ranking/ranking_clients.h"
#include "app/ranking/ranking_menu.h"
#include "app/ranking/scene_hourly_list.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

class entrada;

// The main menu's ranking, on the menu's canvas beside `entrada`: at the scene start the
// player id or the daily upload with the title line; the ranking panel with its pages,
// the hourly online list, and the name typed in the settings. Its panel operations are
// those of ranking_menu, which the menu's buttons call through `panel()`.
class database final : public plat::component, private ranking_menu_view {
public:
    using object_ref = plat::handle<plat::scene_object>;

    // Set by the scene.
    ranking_client_factory clients;
    plat::handle<entrada> entra;  // the title line, the player label, `finintro`
    plat::handle<plat::audio_source> source;
    std::shared_ptr<const plat::audio_clip> click;
    object_ref panelranking;
    object_ref loadingrank;
    object_ref imagenranking;
    object_ref jugadorr;  // the row template of a page, a hidden child of `panelranking`
    object_ref bonext;
    object_ref boprev;
    plat::handle<plat::text> titulorank;
    object_ref onlinebattle;
    object_ref listadoranking;  // the row template of the hourly list
    plat::handle<plat::input_field> nombreusuario;
    plat::handle<plat::text> nombreusuariodesc;

    // The page's rows by slot, made at the start-up's layout.
    std::vector<object_ref> rankjug;

    // The panel's operations; nothing without the menu's stored preferences.
    ranking_menu* panel() { return menu_.get(); }

protected:
    void awake() override;
    void start() override;

private:
    bool finintro() const override;
    std::string txtvic() const override;
    void cambiar_nombreplayer(const std::string& s) override;
    void set_title_line(const std::string& text) override;
    void lay_out_panels() override;
    void play_click() override;
    void show_ranking_panel(bool shown) override;
    void show_loading(bool shown) override;
    void show_page_buttons(bool shown) override;
    void set_ranking_title(std::string_view text) override;
    void clear_page_rows() override;
    void place_page_row(int slot, const page_row& row) override;
    void show_online_panel(bool shown) override;
    hourly_list_view& online_list() override { return hourly_; }
    void set_name_input(const std::string& text) override;
    void set_name_description(std::string_view text) override;

    std::unique_ptr<ranking_client> client_;
    std::unique_ptr<ranking_menu> menu_;
    scene_hourly_list hourly_;
};
