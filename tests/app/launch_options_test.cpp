/*
 * Feeds whole command lines to parse_launch_options and checks which kind of answer comes back: a
 * launch_options when the game or a tool should start, or an int exit code when the program should
 * stop, 0 after help and non-zero after an error. Each test goes through parse and reads the
 * fields out of the returned variant, often by reference, so the variant is kept in a local for as
 * long as those references are used. The accepted and refused tables belong together, as several
 * refused lines differ in one detail from an accepted one.
 */
#include "app/launch_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

// Takes the arguments by value because it adds to them. When given, printed receives the normal
// output followed by the error output, so a caller cannot tell which stream a text came from.
std::variant<launch_options, int> parse(std::vector<const char*> args, std::string* printed = nullptr) {
    // The program name takes the first place, as in a real argv, so the tests list only what
    // follows it.
    args.insert(args.begin(), "ormgard");
    std::ostringstream out;
    std::ostringstream err;
    auto result = parse_launch_options(static_cast<int>(args.size()), args.data(), out, err);
    if (printed) *printed = out.str() + err.str();
    return result;
}

TEST(LaunchOptions, CommandLinesGiveTheirModeFramesAndScreenshot) {
    struct line_case {
        std::vector<const char*> args;
        display_mode mode;
        std::optional<int> frames;
        std::optional<std::string> screenshot;
    };
    // The empty line gives the defaults: a window, no frame limit and no screenshot. The last row
    // shows that options for folders and profiles leave these three alone.
    const line_case cases[] = {
        {{}, display_mode::window, std::nullopt, std::nullopt},
        {{"--offscreen", "--frames", "10", "--screenshot", "out.png"}, display_mode::offscreen, 10, "out.png"},
        {{"--headless", "--frames", "3"}, display_mode::headless, 3, std::nullopt},
        {{"--data-dir", "/tmp/x", "--profile", "second"}, display_mode::window, std::nullopt, std::nullopt},
    };
    for (const line_case& c : cases) {
        const auto parsed = parse(c.args);
        // This has to be an ASSERT: std::get throws when the variant holds the exit code instead.
        ASSERT_TRUE(std::holds_alternative<launch_options>(parsed));
        const launch_options& o = std::get<launch_options>(parsed);
        EXPECT_EQ(o.mode, c.mode);
        EXPECT_EQ(o.frames, c.frames);
        // The stored path is turned into a string to match the table, and an absent one stays
        // absent instead of becoming an empty string.
        EXPECT_EQ(o.screenshot ? std::optional<std::string>(o.screenshot->string()) : std::nullopt, c.screenshot);
    }
}

TEST(LaunchOptions, TheOnlineOptionsGiveTheAddressesAndFiles) {
    // Both file options name this very source file because a missing file is refused. It is
    // neither a certificate nor an access file, so parsing accepts it without judging its
    // contents.
    const auto parsed = parse({"--services", "http://127.0.0.1:7400", "--ranking-url", "https://127.0.0.1:7443",
                               "--ranking-ca", ORMGARD_TEST_DATA "/app/launch_options_test.cpp", "--ranking-access-file",
                               ORMGARD_TEST_DATA "/app/launch_options_test.cpp"});
    ASSERT_TRUE(std::holds_alternative<launch_options>(parsed));
    const online_options& o = std::get<launch_options>(parsed).online;
    EXPECT_EQ(o.services_url, "http://127.0.0.1:7400");
    EXPECT_EQ(o.ranking_url, "https://127.0.0.1:7443");
    EXPECT_EQ(o.ranking_ca, ORMGARD_TEST_DATA "/app/launch_options_test.cpp");
    EXPECT_EQ(o.ranking_access_file, ORMGARD_TEST_DATA "/app/launch_options_test.cpp");

    const auto bare = parse({});
    const online_options& none = std::get<launch_options>(bare).online;
    EXPECT_TRUE(none.services_url.empty() && none.ranking_url.empty()) << "no address is built in";
    EXPECT_TRUE(none.ranking_ca.empty() && none.ranking_access_file.empty());
}

// The advert and consent stand-ins answer as the command line says; by default the player
// is asked and adverts fill.
TEST(LaunchOptions, TheAdvertOptionsSetTheStandIns) {
    using plat::device::consent_mode;
    const auto bare = parse({});
    const advert_options& d = std::get<launch_options>(bare).adverts;
    EXPECT_EQ(d.consent, consent_mode::ask);
    EXPECT_TRUE(d.privacy_options);
    EXPECT_FALSE(d.loads_fail || d.shows_fail);
    EXPECT_EQ(d.rewarded_unit, default_rewarded_unit);

    // The upper-case NOT-REQUIRED shows that case does not matter there. The two advert failures
    // are separate: no-fill sets only loads_fail, and unshowable sets only shows_fail.
    const struct {
        std::vector<const char*> args;
        consent_mode consent;
        bool privacy_options, loads_fail, shows_fail;
    } rows[] = {
        {{"--consent", "refuse", "--no-privacy-options"}, consent_mode::refuse, false, false, false},
        {{"--consent", "NOT-REQUIRED", "--adverts", "no-fill"}, consent_mode::not_required, true, true, false},
        {{"--consent", "silent", "--adverts", "unshowable"}, consent_mode::silent, true, false, true},
    };
    for (const auto& c : rows) {
        const auto parsed = parse(c.args);
        ASSERT_TRUE(std::holds_alternative<launch_options>(parsed)) << c.args[1];
        const advert_options& o = std::get<launch_options>(parsed).adverts;
        EXPECT_EQ(o.consent, c.consent) << c.args[1];
        EXPECT_EQ(o.privacy_options, c.privacy_options) << c.args[1];
        EXPECT_EQ(o.loads_fail, c.loads_fail) << c.args[1];
        EXPECT_EQ(o.shows_fail, c.shows_fail) << c.args[1];
    }
    const auto unit = parse({"--advert-unit", "unit-7"});
    EXPECT_EQ(std::get<launch_options>(unit).adverts.rewarded_unit, "unit-7");
}

// A run straight into an online battle takes the battle's type and a private battle's
// code or its creation, as the online menu leaves them for the app manager.
TEST(LaunchOptions, TheBattleOptionGivesTheOnlineBattleAndItsLogs) {
    struct battle_case {
        std::vector<const char*> args;
        int tipo;
        int codigo;
        bool creador;
    };
    // Private battles share type 2 with the plain online one; the code and the creator flag tell
    // them apart. A code of -1 means none was given, so creating gives -1 with true, and joining
    // gives 87654321 with false.
    const battle_case cases[] = {
        {{"--battle", "online"}, 2, -1, false},
        {{"--battle", "masters"}, 3, -1, false},
        {{"--battle", "4vs"}, 4, -1, false},
        {{"--battle", "private-create"}, 2, -1, true},
        {{"--battle", "private-join", "87654321"}, 2, 87654321, false},
    };
    for (const battle_case& c : cases) {
        const auto parsed = parse(c.args);
        ASSERT_TRUE(std::holds_alternative<launch_options>(parsed)) << c.args[1];
        const std::optional<battle_request>& b = std::get<launch_options>(parsed).battle;
        // The battle is optional, so its presence is asserted before the fields are read through
        // it.
        ASSERT_TRUE(b) << c.args[1];
        EXPECT_EQ(b->tipo_batalla, c.tipo) << c.args[1];
        EXPECT_EQ(b->codigo, c.codigo) << c.args[1];
        EXPECT_EQ(b->creador, c.creador) << c.args[1];
    }
    // The logs are given together with a battle here; either log option without one is among the
    // refused lines below.
    const auto logged = parse({"--headless", "--battle", "4vs", "--hash-log", "h.log", "--commit-log", "c.log"});
    ASSERT_TRUE(std::holds_alternative<launch_options>(logged));
    EXPECT_EQ(std::get<launch_options>(logged).hash_log, std::filesystem::path("h.log"));
    EXPECT_EQ(std::get<launch_options>(logged).commit_log, std::filesystem::path("c.log"));
    EXPECT_FALSE(std::get<launch_options>(parse({})).battle);
}

TEST(LaunchOptions, HelpListsTheOptionsAndStopsWithSuccess) {
    std::string printed;
    const auto parsed = parse({"--help"}, &printed);
    ASSERT_TRUE(std::holds_alternative<int>(parsed));
    // Help and errors both come back as an int, so the value 0 is what marks this as a success.
    EXPECT_EQ(std::get<int>(parsed), 0);
    for (const char* option : {"--offscreen", "--headless", "--frames", "--screenshot", "--data-dir", "--profile",
                               "--services", "--ranking-url", "--ranking-ca", "--ranking-access-file", "--consent",
                               "--adverts", "--advert-unit", "tools"}) {
        EXPECT_NE(printed.find(option), std::string::npos) << option;
    }
}

TEST(LaunchOptions, ContradictionsAndBadValuesStopWithAnError) {
    // Some rows mark the edge of an accepted form. The services address may be http but needs its
    // scheme, while the ranking address must be https with a host. A join code is eight digits:
    // 1234567 is too short, and 1234567x has the length but ends in a letter. Other rows combine
    // options that are each valid alone, such as a screenshot with headless.
    const std::vector<std::vector<const char*>> bad = {
        {"--offscreen", "--headless"},
        {"--headless", "--screenshot", "out.png"},
        {"--frames", "0"},
        {"--frames", "many"},
        {"--fullscreen"},
        {"--services", "127.0.0.1:7400"},
        {"--services", "ftp://127.0.0.1"},
        {"--ranking-url", "http://127.0.0.1:7443"},
        {"--ranking-url", "https://"},
        {"--ranking-ca", "/no/such/cert.pem"},
        {"--ranking-access-file", "/no/such/access"},
        {"--data-dir", ""},
        {"--data-dir="},
        {"--consent", "maybe"},
        {"--adverts", "some"},
        {"--advert-unit", ""},
        {"tools"},
        {"tools", "paint"},
        {"tools", "grass", "--map", "9"},
        {"tools", "portraits", "--screenshot", "out.png"},
        {"tools", "frames", "--frames", "3"},
        {"--battle"},
        {"--battle", "duel"},
        {"--battle", "online", "12345678"},
        {"--battle", "private-join"},
        {"--battle", "private-join", "1234567"},
        {"--battle", "private-join", "1234567x"},
        {"--hash-log", "hashes.log"},
        {"--commit-log", "commits.log"},
        {"tools", "portraits", "--battle", "online"},
    };
    // Every row needs at least one argument, because front() labels the failures and is undefined
    // on an empty vector.
    for (const auto& args : bad) {
        std::string printed;
        const auto parsed = parse(args, &printed);
        ASSERT_TRUE(std::holds_alternative<int>(parsed)) << args.front();
        EXPECT_NE(std::get<int>(parsed), 0) << args.front();
        // A refusal must also say something, on either stream, and not just return a code.
        EXPECT_FALSE(printed.empty());
    }
}

TEST(LaunchOptions, ToolsAreNamedAfterTheToolsCommandWithTheGamesOptionsAnywhere) {
    struct tool_case {
        std::vector<const char*> args;
        tool_kind kind;
        int map;
        display_mode mode;
    };
    // Without --map the map is 1, even for tools other than grass. The display options work on
    // either side of the tools command: --headless comes before it in one row and --offscreen
    // after the tool's name in another.
    const tool_case cases[] = {
        {{"tools", "portraits"}, tool_kind::portraits, 1, display_mode::window},
        {{"tools", "frames", "--data-dir", "/tmp/x"}, tool_kind::frames, 1, display_mode::window},
        {{"tools", "grass", "--map", "3"}, tool_kind::grass, 3, display_mode::window},
        {{"--headless", "tools", "resolution", "--frames", "20"}, tool_kind::resolution, 1, display_mode::headless},
        {{"tools", "primitives", "--offscreen"}, tool_kind::primitives, 1, display_mode::offscreen},
    };
    for (const tool_case& c : cases) {
        const auto parsed = parse(c.args);
        ASSERT_TRUE(std::holds_alternative<launch_options>(parsed)) << c.args[1];
        const launch_options& o = std::get<launch_options>(parsed);
        ASSERT_TRUE(o.tool) << c.args[1];
        EXPECT_EQ(o.tool->kind, c.kind);
        EXPECT_EQ(o.tool->map, c.map);
        EXPECT_EQ(o.mode, c.mode);
    }
    // The frame limit stays in the general options and not in the tool's own, and the resolution
    // tool accepts it although the frames tool refuses it above.
    EXPECT_EQ(std::get<launch_options>(parse({"--headless", "tools", "resolution", "--frames", "20"})).frames, 20);
    EXPECT_FALSE(std::get<launch_options>(parse({"--offscreen"})).tool);

    std::string printed;
    // The returned value is ignored here; only the printed list of tool names matters.
    parse({"tools", "--help"}, &printed);
    for (const char* tool : {"portraits", "frames", "grass", "resolution", "primitives"}) {
        EXPECT_NE(printed.find(tool), std::string::npos) << tool;
    }
}

}  // namespace
