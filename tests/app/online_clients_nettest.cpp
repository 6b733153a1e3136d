/*
 * Takes the online clients through their whole set-up. One test starts the services and ranking
 * processes, turns a command line into launch options, those into online settings and the settings
 * into clients, then makes real requests while a loop polls the clients. The other builds clients
 * from empty settings and expects the start of the services to end in an error with a message. The
 * processes have to be up before the command line is built, because their ports go into its
 * addresses.
 */
#include "app/launch_options.h"
#include "app/online_clients.h"
#include "support/platform/net_loop.h"
#include "support/platform/temp_directory.h"
#include "servers/harness/server_process.h"
#include "servers/harness/services_process.h"
#include "support/servers/test_certificate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

// The game's command line as a player would give it, through to its clients talking to
// both servers on the loopback.
TEST(OnlineClients, TheGamesOptionsReachBothServers) {
    test_support::test_certificate tls;
    ASSERT_TRUE(tls.made());
    const std::string access = "test-access-1";
    std::ofstream(tls.file("access")) << access << "\n";
    srv::harness::services_process services(ORMGARD_SERVICES_EXE, {});
    srv::harness::server_process ranking(ORMGARD_RANKING_EXE, {"--cert", tls.cert(), "--key", tls.key(), "--db",
                                                               tls.file("ranking.db"), "--access-file", tls.file("access")});
    ASSERT_TRUE(services.started() && ranking.started());

    const std::string services_url = services.http_url();
    const std::string ranking_url = "https://127.0.0.1:" + std::to_string(ranking.port("https"));
    const std::string ca = tls.cert();
    const std::string access_file = tls.file("access");
    // The vector holds bare pointers into the strings above, so those strings must stay alive and
    // unchanged until the options are parsed.
    std::vector<const char*> args = {"ormgard",       "--headless",   "--services",         services_url.c_str(),
                                     "--ranking-url", ranking_url.c_str(), "--ranking-ca", ca.c_str(),
                                     "--ranking-access-file", access_file.c_str()};
    std::ostringstream out;
    const auto parsed = parse_launch_options(static_cast<int>(args.size()), args.data(), out, out);
    ASSERT_TRUE(std::holds_alternative<launch_options>(parsed)) << out.str();
    test_support::temp_directory player;
    auto settings = online_settings_of(std::get<launch_options>(parsed).online, player.path());
    ASSERT_TRUE(std::holds_alternative<online_settings>(settings));

    test_support::net_loop loop;
    online_clients clients(loop.queue(), std::get<online_settings>(std::move(settings)));
    // Registered before the first request, so that waiting for a value also moves the clients'
    // transfers along.
    loop.poll_with([&] { clients.poll(); });
    loop.value_of(clients.services().initialize());
    loop.value_of(clients.services().sign_in_anonymously());
    EXPECT_FALSE(clients.services().player_id().empty());
    EXPECT_TRUE(std::filesystem::exists(player.path() / "sign-in")) << "the profile keeps its sign-in";

    // The access value is escaped because it becomes part of a query string. The database was
    // created for this run and nobody has signed up in it, so the total is 0.
    const auto total = loop.value_of(clients.ranking().get(clients.settings().ranking_url + "/ormgard/ormgarddb.php?secu=" +
                                                           plat::url_escape(clients.settings().ranking_access) + "&tipo=total"));
    EXPECT_TRUE(total.ok()) << total.error;
    EXPECT_EQ(total.text, "0");
}

TEST(OnlineClients, WithoutAnAddressTheServicesFailClearlyAndSendNothing) {
    test_support::net_loop loop;
    // Default settings hold no services address. The refusal has to arrive through the returned
    // value, as a finished and failed result with a text.
    online_clients clients(loop.queue(), online_settings{});
    loop.poll_with([&] { clients.poll(); });
    const auto started = clients.services().initialize();
    ASSERT_TRUE(loop.wait(started));
    EXPECT_TRUE(started.failed());
    EXPECT_NE(started.error_message().find("no address"), std::string::npos) << started.error_message();
}

}  // namespace
