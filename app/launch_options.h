#pragma once

#include "app/tool_options.h"
#include "platform/device/consent_service.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

enum class display_mode { window, offscreen, headless };

// Where the online clients go; nothing is built in: without these the game has no
// services and no ranking server to reach.
struct online_options {
    std::string services_url;                      // ormgard-services' HTTP address
    std::string ranking_url;                       // the ranking server's base address (HTTPS)
    std::filesystem::path ranking_ca;              // a certificate to trust for it, besides the system's
    std::filesystem::path ranking_access_file;     // its access value; else ORMGARD_RANKING_ACCESS
};

// An online battle entered without the menus, as the online menu would start it.
struct battle_request {
    int tipo_batalla = 2;  // online 2, masters 3, 4VS 4
    int codigo = -1;       // the private battle's code to join; -1 none
    bool creador = false;  // a private battle this run creates, with a code it draws
};

// Where the store offers the game; the share text gives it.
inline constexpr const char* default_store_link = "https://play.google.com/store/apps/details?id=com.ormgard.online";

// The rewarded advert unit the gold advert loads.
inline constexpr const char* default_rewarded_unit = "ormgard-gold-reward";

// What the advert and consent stand-ins do, and the advert unit the game asks them for.
struct advert_options {
    plat::device::consent_mode consent = plat::device::consent_mode::ask;
    bool privacy_options = true;  // the law here asks for a way to the privacy options
    bool loads_fail = false;
    bool shows_fail = false;
    std::string rewarded_unit = default_rewarded_unit;
};

// What the command line asks of a run of the game.
struct launch_options {
    display_mode mode = display_mode::window;
    std::optional<int> frames;                       // frames the picture runs for
    std::optional<std::filesystem::path> screenshot;  // PNG of the picture's last frame
    online_options online;
    std::string store_link = default_store_link;     // the link the share text gives
    advert_options adverts;
    std::optional<tool_request> tool;                 // a development tool instead of the game
    std::optional<battle_request> battle;             // straight into an online battle
    // Test logs of that battle: its state hash every refresh tick, and what it was started
    // from with every commit of its orders, both in the order they came.
    std::optional<std::filesystem::path> hash_log;
    std::optional<std::filesystem::path> commit_log;
};

// The options, or the exit code to stop with once --help or an error has been written.
std::variant<launch_options, int> parse_launch_options(int argc, const char* const* argv,
                                                       std::ostream& out, std::ostream& err);
