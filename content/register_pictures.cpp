/*
 * Registers makers for flags, portraits, icons and menu pictures; the drawing itself waits until a
 * maker is called. Flags, portraits and the tutorial still go under content keys, while the icons,
 * grass and other menu pictures go under built-in names. Whatever depends on the catalogue is
 * resolved into a troop_recipe during registration and copied into the closure, because the
 * catalogue does not outlive register_content.
 */
#include "content/content_keys.h"
#include "content/images/flags.h"
#include "content/images/icons.h"
#include "content/images/menu_pictures.h"
#include "content/images/portrait.h"
#include "content/registration.h"
#include "content/render_assets.h"
#include "content/templates/army_section.h"
#include "content/terrain/battlefield_template.h"

namespace content {

namespace {

// The troop types that carry a flag of their own; kings fly the crown.
constexpr int flag_types[] = {1, 2, 3, 4, 5, 6, 7, 9};
constexpr int humans = 1;

void register_flags(registration& r) {
    // This lambda may hold r by reference as it is only called within this function; the inner one
    // outlives the call and so copies all it needs.
    const auto flag = [&r](std::string key, int tipo, flag_state state, int slot) {
        r.key<plat::texture>(key, [key, tipo, state, slot] { return to_texture(division_flag(tipo, state, slot), key); });
    };
    for (const int tipo : flag_types) {
        // A type gets four team flags and two state flags. The 8 types make 48, the king adds 6
        // and the pennants 8, so 62 textures are registered here.
        for (int slot = 0; slot < team_count; ++slot) flag(flag_key(tipo, team_letters[slot]), tipo, flag_state::team, slot);
        // One selected and one targeted flag serve all teams, so both are registered once, with
        // slot 0.
        flag(flag_key(tipo, "s"), tipo, flag_state::selected, 0);
        flag(flag_key(tipo, "n"), tipo, flag_state::targeted, 0);
    }
    // The king's flag is requested as type 0, a value that is not in flag_types.
    for (int slot = 0; slot < team_count; ++slot) flag(king_flag_key(team_letters[slot]), 0, flag_state::team, slot);
    flag(king_flag_key("s"), 0, flag_state::selected, 0);
    flag(king_flag_key("n"), 0, flag_state::targeted, 0);
    for (int slot = 0; slot < team_count; ++slot) {
        // Patterns count from 1 but slots from 0, so the last pennant is slot 3, pattern 2.
        for (int pattern = 1; pattern <= 2; ++pattern) {
            const std::string key = pennant_key(slot, pattern);
            r.key<plat::texture>(key, [key, slot, pattern] { return to_texture(pennant(slot, pattern), key); });
        }
    }
}

void register_portraits(registration& r) {
    for (const auto& row : r.catalogue().lista_soldados) {
        for (int slot = 0; slot < team_count; ++slot) {
            const std::string key = portrait_key(slot, row.tipo, row.fraccion);
            const troop_recipe recipe = recipe_of(row, slot);
            r.key<plat::sprite>(key, [key, recipe, slot] { return to_sprite(portrait(recipe, slot), key); });
        }
    }
}

void register_icons(registration& r) {
    for (int fraccion = 1; fraccion <= faction_count; ++fraccion) {
        const std::string name = clan_sprite_name(fraccion);
        r.builtin<plat::sprite>(name, [name, fraccion] { return to_sprite(clan_icon(fraccion), name); });
    }
    for (const int tipo : flag_types) {
        const std::string name = troop_marker_sprite_name(tipo);
        r.builtin<plat::sprite>(name, [name, tipo] { return to_sprite(troop_marker(tipo), name); });
    }
    for (int i = 1; i <= grass_kinds; ++i) {
        const std::string name = grass_texture_name(i);
        // Names count from 1 and drawings from 0: the texture named for 1 holds grass_tuft(0).
        r.builtin<plat::texture>(name, [name, i] { return to_texture(grass_tuft(i - 1), name); });
    }
}

using picture_maker = std::function<image()>;

void menu_picture(registration& r, std::string name, picture_maker make) {
    // The first argument copies name instead of moving it. Arguments are evaluated in no fixed
    // order, so a move could empty the string before the closure captures it.
    r.builtin<plat::sprite>(name, [name, make = std::move(make)] { return to_sprite(make(), name); });
}

// A troop of the catalogue in a team's colours, enlarged for the intro.
picture_maker intro_soldier(const listasoldados& catalogue, int tipo, int fraccion, int slot, rgba glow) {
    // The lookup is done here and not in the returned maker, which would otherwise need the
    // catalogue after it is gone.
    const troop_recipe recipe = recipe_of(catalogue.devolver_soldado(tipo, fraccion), slot);
    return [recipe, slot, glow] { return soldier_picture(portrait(recipe, slot), glow); };
}

void register_menu_pictures(registration& r) {
    menu_picture(r, std::string(loading_ring_name), loading_ring);
    menu_picture(r, std::string(maker_logo_name), maker_logo);
    menu_picture(r, std::string(intro_background_name), intro_background);
    // Both intro soldiers are of type 2: faction 1 in blue with a bluish glow, then faction 6, the
    // Orcs, in red with an orange one.
    menu_picture(r, std::string(intro_soldier_names[0]), intro_soldier(r.catalogue(), 2, 1, 0, colour(0.4f, 0.6f, 1.0f)));
    menu_picture(r, std::string(intro_soldier_names[1]), intro_soldier(r.catalogue(), 2, 6, 1, colour(1.0f, 0.5f, 0.3f)));
    menu_picture(r, std::string(menu_background_name), menu_background);
    for (int n = 0; n < transition_picture_count; ++n) {
        menu_picture(r, transition_picture_name(n), [n] { return transition_picture(n); });
    }
    for (int fraccion = 1; fraccion <= faction_count; ++fraccion) {
        menu_picture(r, king_picture_name(fraccion), [fraccion] { return king_picture(fraccion); });
    }
    // The troop type categories of the ARMY section: a Human of each type, or its king.
    for (const auto& arma : r.catalogue().lista_armas) {
        const std::string name = category_picture_name(arma.imagen);
        // arma.id is the troop type to look up, while arma.imagen only names the picture. Slot 0
        // gives these portraits the blue team.
        const troop_recipe recipe = recipe_of(r.catalogue().devolver_soldado(arma.id, humans), 0);
        menu_picture(r, name, [recipe] { return portrait(recipe, 0); });
    }
    menu_picture(r, std::string(lock_picture_name), lock_picture);
    const std::string tutorial(tutorial_video_key);
    // Registered under a content key, unlike the other pictures of this function, so it is not
    // listed as built-in.
    r.key<plat::sprite>(tutorial, [tutorial] { return to_sprite(tutorial_still(), tutorial); });
}

}  // namespace

void register_pictures(registration& r) {
    register_flags(r);
    register_portraits(r);
    register_icons(r);
    register_menu_pictures(r);
}

}  // namespace content
