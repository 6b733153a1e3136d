#pragma once

#include <array>
#include <optional>
#include <string>

#include "battle/sim/listasoldados.h"
#include "platform/core/math.h"

// The soldier cards' rules apart from their widgets: what a card reads, how its state
// shows, the confirmation's texts, the category buttons' grid and the card list's scroll.
namespace army_cards {

// A card's five stats: the texts and the bars' fills (the bars clamp to 0 to 1).
struct card_stats {
    std::array<std::string, 5> texts;
    std::array<float, 5> bars{};
};
card_stats stats_of(const listasoldados::tiposoldado& t);

// The description after a "Strong vs" phrase for the type the row is strong against; none
// for a `buenovs` that names no phrase and is not -1 (the text stays as it was).
std::optional<std::string> description_of(const listasoldados::tiposoldado& t);

// What a card shows of its state.
struct card_face {
    bool lock = false;          // `ibloqueo`
    bool select = false;        // `boton_selec`
    bool unlock = false;        // `boton_compraroro`
    std::string unlock_label;   // `boton_compraroro_text`
    std::string info;           // the state line
};

// What a card's state depends on.
struct card_facts {
    bool king = false;          // a king row
    bool current_king = false;  // a king row of the current king's faction
    bool affordable = false;
    int precio = 0;
};

// The card states, each over the face as it stands.
void desbloqueo(card_face& f, const card_facts& c);
void bloqueo(card_face& f, const card_facts& c);
void desactivar(card_face& f, const card_facts& c, bool unlocked);
void actualizarrey(card_face& f, const card_facts& c, bool unlocked);

// A locked row's price as its line and the unlock button read it.
std::string price_text(int precio);
// The confirmation panel's texts.
std::string confirmation_title(const listasoldados::tiposoldado& t);
std::string confirmation_price(const listasoldados::tiposoldado& t);

// Category buttons: the side of one (factions four a line, troop types five) and the place
// of button `index` for a screen `W` wide and the area's height `H`.
inline constexpr int faction_mode = 1;
inline constexpr int troop_type_mode = 2;
float category_button_size(float heightcuadros, float sepatab, float screen_width, int modo);
plat::vec2 category_button_position(int index, int modo, float t, float W, float H);

// The card list in reference units (the screen `screen_width / (screen_height / 720)` wide):
// card `contador`'s place, and how far the list scrolls with `n` cards (never below 0).
inline constexpr float card_spacing = 500.0f;
float reference_width(float screen_width, float screen_height);
plat::vec2 card_position(int contador, float reference_width);
float scroll_limit(int n, float reference_width);

}  // namespace army_cards
