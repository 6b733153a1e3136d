/*
 * Checks how command-line options, the environment and a profile folder combine into the settings
 * of the online clients. A table covers the addresses and the source of the access value; the
 * cases after it cover the certificate file, an empty environment and an access file that cannot
 * be read, which gives a string instead of settings.
 */
#include "app/online_settings.h"

#include "support/platform/scoped_env.h"
#include "support/platform/temp_directory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <variant>

namespace {

using test_support::scoped_env;

TEST(OnlineSettings, TheOptionsBecomeTheClientsSettings) {
    test_support::temp_directory folder;
    const auto access_file = folder.path() / "access";
    // The spaces and the line break around the value must be gone from the result, which is
    // expected to be exactly file-access-1.
    std::ofstream(access_file) << "  file-access-1\n";
    scoped_env env("ORMGARD_RANKING_ACCESS", "env-access-12");
    struct settings_case {
        const char* what;
        online_options options;
        std::string services_url;
        std::string ranking_url;
        std::string access;
    };
    const settings_case cases[] = {
        {"nothing given", {}, "", "", "env-access-12"},
        {"addresses lose a trailing slash", {"http://127.0.0.1:7400/", "https://127.0.0.1:7443//", {}, {}},
         "http://127.0.0.1:7400", "https://127.0.0.1:7443", "env-access-12"},
        {"the access file wins over the environment", {{}, {}, {}, access_file}, "", "", "file-access-1"},
    };
    for (const auto& c : cases) {
        // The sign-in and ranking key files are derived from the profile folder alone, so they are
        // the same in each case.
        const auto made = online_settings_of(c.options, folder.path() / "alice");
        ASSERT_TRUE(std::holds_alternative<online_settings>(made)) << c.what;
        const online_settings& s = std::get<online_settings>(made);
        EXPECT_EQ(s.services.base_url, c.services_url) << c.what;
        EXPECT_EQ(s.ranking_url, c.ranking_url) << c.what;
        EXPECT_EQ(s.ranking_access, c.access) << c.what;
        EXPECT_EQ(s.services.sign_in_file, folder.path() / "alice" / "sign-in") << c.what;
        EXPECT_EQ(s.ranking_secret_file, folder.path() / "alice" / "ranking-key") << c.what;
    }
    online_options with_ca;
    with_ca.ranking_ca = folder.path() / "cert.pem";
    EXPECT_EQ(std::get<online_settings>(online_settings_of(with_ca, folder.path())).ranking_web.ca_file,
              (folder.path() / "cert.pem").string());

    // Hides the variable set above for the rest of the test: with neither file nor variable the
    // access value is empty, and that is not an error.
    scoped_env none("ORMGARD_RANKING_ACCESS", nullptr);
    EXPECT_EQ(std::get<online_settings>(online_settings_of({}, folder.path())).ranking_access, "");
    online_options unreadable;
    unreadable.ranking_access_file = folder.path() / "missing";
    EXPECT_TRUE(std::holds_alternative<std::string>(online_settings_of(unreadable, folder.path())));
}

}  // namespace
