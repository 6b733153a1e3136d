#pragma once

#include "app/launch_options.h"
#include "app/online_clients.h"
#include "app/online_settings.h"
#include "servers/harness/server_process.h"
#include "support/servers/test_certificate.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace test_support {

// The reference ranking server on the loopback with a throw-away certificate, a database
// and an access value of its own, and the game's online settings for it.
class ranking_server {
public:
    static constexpr const char* access_value = "test-access-1";  // a dummy of 13 characters

    explicit ranking_server(const std::vector<std::string>& switches = {}) {
        if (!tls_.made()) return;
        std::ofstream(tls_.file("access")) << access_value << "\n";
        std::vector<std::string> args = {"--cert", tls_.cert(), "--key", tls_.key(), "--db", tls_.file("ranking.db"),
                                         "--access-file", tls_.file("access")};
        args.insert(args.end(), switches.begin(), switches.end());
        process_ = std::make_unique<srv::harness::server_process>(ORMGARD_RANKING_EXE, args);
    }

    bool started() const { return process_ != nullptr && process_->started(); }
    std::string why_not() const { return process_ != nullptr ? process_->first_line() : "no test certificate"; }
    std::string base_url() const { return "https://127.0.0.1:" + std::to_string(process_->port("https")); }

    // The settings a player whose profile is `profile` starts the game with, as its command
    // line gives them; empty when they cannot be made.
    std::unique_ptr<online_settings> settings_for(const std::filesystem::path& profile) const {
        online_options options;
        options.ranking_url = base_url();
        options.ranking_ca = tls_.cert();
        options.ranking_access_file = tls_.file("access");
        auto made = online_settings_of(options, profile);
        if (!std::holds_alternative<online_settings>(made)) return nullptr;
        return std::make_unique<online_settings>(std::get<online_settings>(std::move(made)));
    }

    // The query of a request of the script ("ormgarddb", "ogvictorias") with its access value.
    std::string url(const std::string& script, const std::string& query) const {
        return base_url() + "/ormgard/" + script + ".php?secu=" + access_value + "&" + query;
    }

private:
    test_certificate tls_;
    std::unique_ptr<srv::harness::server_process> process_;
};

}  // namespace test_support
