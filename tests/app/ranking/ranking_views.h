#pragma once

#include "app/ranking/ranking_menu_view.h"
#include "platform/core/headless_runner.h"

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

// The hourly panel as a list of what was placed on it.
struct recording_hourly_view : hourly_list_view {
    std::vector<hourly_row> rows;
    std::string status;

    void clear_rows() override { rows.clear(); }
    void place_row(const hourly_row& row) override { rows.push_back(row); }
    void set_status(const std::string& text) override { status = text; }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& r : rows) out.push_back(r.nombre);
        return out;
    }
};

// The main menu's ranking objects as fields a test reads.
struct recording_menu_view : ranking_menu_view {
    bool intro_done = true;
    std::string txtvic_text = "TXT";
    std::string player_label;
    std::string title_line;
    int layouts = 0;
    int clicks = 0;
    bool ranking_panel = false;
    bool loading = false;
    bool page_buttons = false;
    bool online_panel = false;
    std::string ranking_title;
    std::vector<page_row> page;  // by slot
    recording_hourly_view hourly;
    std::string name_input;
    std::string name_description;

    bool finintro() const override { return intro_done; }
    std::string txtvic() const override { return txtvic_text; }
    void cambiar_nombreplayer(const std::string& s) override { player_label = s; }
    void set_title_line(const std::string& text) override { title_line = text; }
    void lay_out_panels() override { ++layouts; }
    void play_click() override { ++clicks; }
    void show_ranking_panel(bool shown) override { ranking_panel = shown; }
    void show_loading(bool shown) override { loading = shown; }
    void show_page_buttons(bool shown) override { page_buttons = shown; }
    void set_ranking_title(std::string_view text) override { ranking_title = text; }
    void clear_page_rows() override { page.clear(); }
    void place_page_row(int slot, const page_row& row) override {
        if (page.size() <= static_cast<std::size_t>(slot)) page.resize(static_cast<std::size_t>(slot) + 1);
        page[static_cast<std::size_t>(slot)] = row;
    }
    void show_online_panel(bool shown) override { online_panel = shown; }
    hourly_list_view& online_list() override { return hourly; }
    void set_name_input(const std::string& text) override { name_input = text; }
    void set_name_description(std::string_view text) override { name_description = text; }

    std::vector<std::string> page_names() const {
        std::vector<std::string> out;
        for (const auto& r : page) out.push_back(r.idjugador);
        return out;
    }
};

// Frames of a tenth of a second of game time, each after a millisecond of real time so
// replies from another process can arrive; false when the condition did not hold within
// `seconds` of real time.
inline bool run_frames_until(plat::headless_runner& runner, const std::function<bool()>& condition,
                             double seconds = 10.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        runner.run_frames(1, 0.1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The "tipo" of a ranking URL, and whether a parameter is in it.
inline std::string tipo_of(const std::string& url) {
    const auto at = url.find("&tipo=");
    if (at == std::string::npos) return {};
    const auto end = url.find('&', at + 6);
    return url.substr(at + 6, end == std::string::npos ? std::string::npos : end - at - 6);
}

inline std::vector<std::string> tipos_of(const std::vector<std::string>& urls) {
    std::vector<std::string> out;
    for (const auto& u : urls) out.push_back(tipo_of(u));
    return out;
}

}  // namespace test_support
