/*
 * Turns the command line into launch_options, or into an exit code when help was asked for or an
 * argument is wrong. Options are first registered with CLI11, bound to fields of the result or to
 * locals; one parse then fills them, and checks that span several options follow. Values with an
 * optional field pass through a local and are copied only if the option was given, so an empty
 * optional means it was not. The later checks throw the parser's own error type, so one catch
 * reports them all.
 */
#include "app/launch_options.h"

#include <CLI/CLI.hpp>

#include <map>
#include <string>
#include <vector>

#include "app/battle_menus/private_code.h"
#include "battle/control/flow/app_manager.h"

namespace {

// An address that starts with one of `schemes` and names a host.
CLI::Validator web_address(std::vector<std::string> schemes) {
    // The list is captured by copy, because the validator is used after this function has
    // returned. An empty string returned means the text is accepted; any other is the error shown.
    return CLI::Validator(
        [schemes](std::string& text) {
            for (const auto& scheme : schemes) {
                if (text.rfind(scheme, 0) == 0 && text.size() > scheme.size()) return std::string();
            }
            std::string wanted;
            for (const auto& scheme : schemes) wanted += (wanted.empty() ? "" : " or ") + scheme;
            return "expected an address starting with " + wanted;
        },
        "");
}

// An existing file, named FILE in the help without a second tag.
CLI::Validator existing_file() { return CLI::Validator(CLI::ExistingFile).description(""); }

// A folder's name: an empty one would leave the preferences in the player's usual folder.
CLI::Validator folder_name() {
    return CLI::Validator(
        [](std::string& text) {
            return text.empty() ? std::string("needs a folder's name, not an empty one") : std::string();
        },
        "");
}

// The advert and consent stand-ins' behaviour, to try each answer a service may give.
void add_advert_options(CLI::App& cli, advert_options& adverts) {
    using plat::device::consent_mode;
    // The transformer swaps the typed word for its enum value before it is stored, so a new mode
    // needs an entry here as well as in the help text.
    const std::map<std::string, consent_mode> consent_modes{
        {"ask", consent_mode::ask},   {"not-required", consent_mode::not_required}, {"give", consent_mode::give},
        {"refuse", consent_mode::refuse}, {"fail", consent_mode::fail},            {"silent", consent_mode::silent}};
    // The transformer's empty description keeps its own list of values out of the help, which
    // already names them.
    cli.add_option("--consent", adverts.consent,
                   "The consent stand-in: ask the player once (ask, the default), not-required, give, refuse, "
                   "fail or silent (never answers)")
        ->type_name("MODE")
        ->transform(CLI::CheckedTransformer(consent_modes, CLI::ignore_case).description(""));
    // The leading ! makes this a negative flag: giving it stores false, and leaving it out keeps
    // the default true.
    cli.add_flag("!--no-privacy-options", adverts.privacy_options,
                 "The consent stand-in needs no way to the privacy options");
    // One choice of three stands for two booleans, so loads_fail and shows_fail cannot both be set
    // from the command line.
    enum class advert_mode { fill, no_fill, unshowable };
    const std::map<std::string, advert_mode> advert_modes{
        {"fill", advert_mode::fill}, {"no-fill", advert_mode::no_fill}, {"unshowable", advert_mode::unshowable}};
    // The function runs during the parse and holds adverts by reference, so adverts must live
    // until then. Without the option both flags stay false.
    cli.add_option_function<advert_mode>(
           "--adverts",
           [&adverts](const advert_mode& m) {
               adverts.loads_fail = m == advert_mode::no_fill;
               adverts.shows_fail = m == advert_mode::unshowable;
           },
           "The advert stand-in: fill (the default), no-fill (no advert loads) or unshowable (none can be shown)")
        ->type_name("MODE")
        ->transform(CLI::CheckedTransformer(advert_modes, CLI::ignore_case).description(""));
    cli.add_option("--advert-unit", adverts.rewarded_unit, "The rewarded advert unit the gold advert loads")
        ->type_name("ID")
        ->check(CLI::Validator(
            [](std::string& text) { return text.empty() ? std::string("needs a unit id") : std::string(); }, ""));
}

// The words after --battle: a kind of online battle, and a private battle's code to join.
battle_request battle_of(const std::vector<std::string>& words) {
    // Needs at least one word; --battle takes one or two, and this is called only when it was
    // given.
    const std::string& kind = words.front();
    const bool with_code = kind == "private-join";
    // The count is checked before the kind, so words[1] exists when private-join reads it. An
    // unknown kind with a second word is told about the extra word first.
    if (words.size() != (with_code ? 2u : 1u)) {
        throw CLI::ValidationError("--battle", with_code ? "private-join needs the eight-digit code to join"
                                                         : kind + " takes no further word");
    }
    battle_request b;
    // A private battle has the online type. Its creator's codigo stays -1 here and is drawn later,
    // by direct_battle.
    if (kind == "online" || kind == "private-create") {
        b.tipo_batalla = control::online_battle;
        b.creador = kind == "private-create";
    } else if (kind == "masters") {
        b.tipo_batalla = control::masters_battle;
    } else if (kind == "4vs") {
        b.tipo_batalla = control::four_army_battle;
    } else if (with_code) {
        // "12345678" gives codigo 12345678; "1234" and "1234567a" give nothing and end in the
        // error.
        const auto code = private_code::parse(words[1]);
        if (!code) throw CLI::ValidationError("--battle", "a private battle's code is eight digits");
        b.tipo_batalla = control::online_battle;
        b.codigo = *code;
    } else {
        throw CLI::ValidationError("--battle", "expected online, masters, 4vs, private-create or private-join CODE");
    }
    return b;
}

}  // namespace

std::variant<launch_options, int> parse_launch_options(int argc, const char* const* argv,
                                                       std::ostream& out, std::ostream& err) {
    launch_options options;
    CLI::App cli{"Ormgard Online: a mass battle of thousands of soldiers."};
    bool offscreen = false;
    bool headless = false;
    int frames = 0;
    std::string screenshot;
    std::string data_dir;
    std::string profile;

    auto* offscreen_flag =
        cli.add_flag("--offscreen", offscreen, "Draw offscreen (EGL) instead of in a window");
    auto* headless_flag =
        cli.add_flag("--headless", headless, "Draw nothing: no window and no GL at all");
    // Giving both is a parse error, so the order of the two mode assignments after the parse does
    // not matter.
    offscreen_flag->excludes(headless_flag);
    auto* frames_option =
        cli.add_option("--frames", frames, "Stop the picture after N frames (offscreen: 1)")
            ->type_name("N")
            ->check(CLI::Range(1, 1000000000));
    auto* screenshot_option = cli.add_option("--screenshot", screenshot,
                                             "Write the picture's last frame to FILE.png")
                                 ->type_name("FILE.png");
    screenshot_option->excludes(headless_flag);
    // The preferences' folders read these two from the command line themselves.
    cli.add_option("--data-dir", data_dir,
                   "Keep the stored preferences in DIR (default: the XDG data folder)")
        ->type_name("DIR")
        ->check(folder_name());
    // Registered so that the parser accepts it and the help shows it; the local it fills is not
    // read again here.
    cli.add_option("--profile", profile,
                   "Play as the player NAME, with preferences and sign-in of its own")
        ->type_name("NAME");

    // These values go straight into the result, where an option left out keeps its empty default.
    online_options& online = options.online;
    cli.add_option("--services", online.services_url,
                   "ormgard-services' HTTP address, e.g. http://127.0.0.1:7400 (the relay comes with it)")
        ->type_name("URL")
        ->check(web_address({"http://", "https://"}));
    cli.add_option("--ranking-url", online.ranking_url, "The ranking server's HTTPS address, e.g. https://127.0.0.1:7443")
        ->type_name("URL")
        ->check(web_address({"https://"}));
    cli.add_option("--ranking-ca", online.ranking_ca, "Trust this certificate (PEM) for the ranking server")
        ->type_name("FILE")
        ->check(existing_file());
    cli.add_option("--ranking-access-file", online.ranking_access_file,
                   "Read the ranking server's access value from FILE (else ORMGARD_RANKING_ACCESS)")
        ->type_name("FILE")
        ->check(existing_file());

    cli.add_option("--store-link", options.store_link, "The link the main menu's share text gives")
        ->type_name("URL")
        ->check(web_address({"https://", "http://"}));

    add_advert_options(cli, options.adverts);
    std::vector<std::string> battle_words;
    auto* battle_option =
        cli.add_option("--battle", battle_words,
                       "Go straight into an online battle: online, masters, 4vs, private-create (draws the code "
                       "to pass on) or private-join CODE")
            ->type_name("KIND [CODE]")
            ->expected(1, 2);
    std::string hash_log;
    std::string commit_log;
    auto* hash_option = cli.add_option("--hash-log", hash_log, "With --battle: write the battle's state hashes to FILE")
                            ->type_name("FILE")
                            ->needs(battle_option);
    auto* commit_option =
        cli.add_option("--commit-log", commit_log, "With --battle: write the battle's start and order commits to FILE")
            ->type_name("FILE")
            ->needs(battle_option);

    // Takes the parser before the parse, while options can still be added; which tool was chosen
    // is asked only afterwards.
    tool_commands tool_line(cli);
    tool_line.tools().excludes(screenshot_option);

    try {
        cli.parse(argc, argv);
        const auto tool = tool_line.chosen();
        // The game and the resolution tool share --frames, so it cannot exclude the tools as a
        // whole the way --screenshot does.
        if (tool && tool->kind != tool_kind::resolution && frames_option->count() > 0) {
            throw CLI::ValidationError("--frames", "of the tools only resolution counts frames");
        }
        if (tool && battle_option->count() > 0) throw CLI::ValidationError("--battle", "is no tool's option");
        if (battle_option->count() > 0) options.battle = battle_of(battle_words);
    } catch (const CLI::ParseError& e) {
        // A request for help arrives here too: exit writes the help to out and returns 0, while a
        // real error goes to err with a non-zero code.
        return cli.exit(e, out, err);
    }
    if (offscreen) options.mode = display_mode::offscreen;
    if (headless) options.mode = display_mode::headless;
    if (frames_option->count() > 0) options.frames = frames;
    if (screenshot_option->count() > 0) options.screenshot = screenshot;
    options.tool = tool_line.chosen();
    if (hash_option->count() > 0) options.hash_log = hash_log;
    if (commit_option->count() > 0) options.commit_log = commit_log;
    return options;
}
