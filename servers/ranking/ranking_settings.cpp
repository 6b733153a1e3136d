/*
 * Turns the command line into ranking settings and then fetches the access value. Options write
 * straight into the struct, whose initial values are therefore the defaults shown in the help. On
 * failure the result is empty and `exit_code` holds the status main returns.
 */
#include "servers/ranking/ranking_settings.h"

#include "platform/core/log.h"
#include "platform/core/secret_setting.h"
#include "servers/common/front_options.h"

#include <CLI/CLI.hpp>

namespace srv {

std::optional<ranking_settings> parse_ranking_settings(int argc, char** argv, int& exit_code) {
    ranking_settings s;
    CLI::App app{"ormgard-ranking: the reference ranking server of Ormgard Online, over HTTPS"};
    app.add_option("--host", s.host, "Address to listen on")->capture_default_str();
    app.add_option("--port", s.port, "HTTPS port; 0 picks a free one")->capture_default_str();
    app.add_option("--port-file", s.port_file, "Write the port chosen to this file as JSON");
    // The check only asks that the file exists; whether the certificate and key can be used shows
    // when main builds the TLS context.
    app.add_option("--cert", s.certificate_file, "TLS certificate (PEM)")->required()->check(CLI::ExistingFile);
    app.add_option("--key", s.key_file, "TLS private key (PEM)")->required()->check(CLI::ExistingFile);
    app.add_option("--db", s.database_file, "SQLite database of players and wins")->capture_default_str();
    app.add_option("--access-file", s.access_file,
                   "File holding the server access value (else ORMGARD_RANKING_ACCESS)");
    app.add_option("--hour-seconds", s.hour_seconds, "Window of the hourly list, seconds")
        ->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--wins-per-hour", s.wins_per_hour, "Victory reports one player may make in the hourly window")
        ->check(CLI::Range(1, 100000))->capture_default_str();
    add_front_options(app, s.http);
    add_rate_options(app, "sign-ups", "new players (\"verid\") from one address", s.sign_ups);
    add_rate_options(app, "victories", "victory reports (\"creargame\") from one address", s.victories);
    // The range applies to a value given on the command line. The default 0 lies outside it and
    // means that the switch is off.
    app.add_option("--fail-status", s.faults.status, "Test switch: answer every request with this status")
        ->check(CLI::Range(100, 599));
    app.add_option("--delay-ms", s.faults.delay_ms, "Test switch: delay every answer")->check(CLI::Range(0, 60000));
    app.add_flag("--zero-replies", s.faults.zero_replies, "Test switch: answer \"0\" wherever a value is asked for");
    app.add_flag("--short-rows", s.faults.short_rows, "Test switch: cut ranking rows short");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Asking for help ends here too, with the status for success, so an empty result does not
        // always mean an error.
        exit_code = app.exit(e);
        return std::nullopt;
    }
    const auto access = plat::secret_setting(s.access_file, "ORMGARD_RANKING_ACCESS");
    // An empty access value would equal the "" that stands for a request without `secu`, so the
    // server does not start with one.
    if (!access || access->empty()) {
        plat::log_error("no server access value: pass --access-file or set ORMGARD_RANKING_ACCESS");
        // Differs from the 1 that main returns when the database, the certificate or the port
        // fails.
        exit_code = 2;
        return std::nullopt;
    }
    s.access_value = *access;
    return s;
}

}  // namespace srv
