/*
 * Turns a soldier row into what its card reads, and works out the layout of cards and category
 * buttons, without touching a widget. The state functions write over an existing `card_face`, so a
 * field they do not set keeps its earlier value, and the order in which they are applied matters.
 */
#include "app/army/card_rules.h"

#include <algorithm>

#include "battle/sim/game_codes.h"

namespace army_cards {

namespace {

constexpr float card_row = -72.0f;

std::string spaced(int value) { return " " + std::to_string(value); }

// An empty phrase (-1) leaves the description to stand alone; nullopt, as for 8, means there is no
// text to set.
std::optional<std::string> strong_against(int buenovs) {
    switch (buenovs) {
        case 1: return "Strong vs infantry. ";
        case 2: return "Strong vs heavy infantry. ";
        case 3: return "Strong vs archers. ";
        case 4: return "Strong vs cavalry. ";
        case 5: return "Strong vs wizards. ";
        case 6: return "Strong vs lancers. ";
        case 7: return "Strong vs dragons. ";
        case 9: return "Strong vs giants. ";
        case -1: return "";
        default: return std::nullopt;
    }
}

}  // namespace

card_stats stats_of(const listasoldados::tiposoldado& t) {
    card_stats s;
    // The distance is shown in whole thousands, the rest dropped: 45500 reads " 45".
    s.texts = {spaced(t.cantdivision), spaced(t.vida), spaced(t.velocidad), spaced(t.dano), spaced(t.distancia / 1000)};
    s.bars = {static_cast<float>(t.cantdivision) / 250.0f, static_cast<float>(t.vida) / 8000.0f,
              static_cast<float>(t.velocidad) / 120.0f, static_cast<float>(t.dano) / 200.0f,
              static_cast<float>(t.distancia) / 60000.0f};
    // Kings and giants outlive the life bar's scale: a bar is at most full.
    for (float& b : s.bars) b = std::clamp(b, 0.0f, 1.0f);
    return s;
}

std::optional<std::string> description_of(const listasoldados::tiposoldado& t) {
    std::optional<std::string> frase = strong_against(t.buenovs);
    if (!frase) return std::nullopt;
    return *frase + t.descripcion;
}

void desbloqueo(card_face& f, const card_facts& c) {
    // A king that was the current one reads "SELECTED" no longer once another is.
    f.info.clear();
    f.lock = false;
    f.unlock = false;
    f.select = true;
    if (c.king && c.current_king) {
        f.info = "SELECTED";
        f.select = false;
    }
}

// The price shows in one place: on the unlock button when affordable, on the state line otherwise.
void bloqueo(card_face& f, const card_facts& c) {
    f.unlock = c.affordable;
    if (c.affordable) {
        f.unlock_label = price_text(c.precio);
    } else {
        f.info = price_text(c.precio);
    }
    f.lock = true;
    f.select = false;
}

// Applied after `desbloqueo`, whose select button it takes away. Locked cards keep their price,
// and kings stay selectable in a full army.
void desactivar(card_face& f, const card_facts& c, bool unlocked) {
    if (!unlocked || c.king) return;
    f.info = "FULL ARMY";
    f.select = false;
}

// A king that is no longer current goes back through `desbloqueo`, which clears "SELECTED" and
// restores the button.
void actualizarrey(card_face& f, const card_facts& c, bool unlocked) {
    if (!unlocked || !c.king) return;
    if (c.current_king) {
        f.info = "SELECTED";
        f.select = false;
    } else {
        desbloqueo(f, c);
    }
}

std::string price_text(int precio) { return std::to_string(precio) + " GOLD"; }

std::string confirmation_title(const listasoldados::tiposoldado& t) {
    return "Click Confirm to unlock the " + t.nombre + " soldier.";
}

std::string confirmation_price(const listasoldados::tiposoldado& t) { return "-" + std::to_string(t.precio); }

// The smaller of two fits, two rows in the height or one line in the width, each leaving 0.4 of a
// button for gaps. A height of 600 with `sepatab` 120 allows 200, but a 720 wide screen with four
// a line allows only about 163.
float category_button_size(float heightcuadros, float sepatab, float screen_width, int modo) {
    const float t = (heightcuadros - sepatab) / 2.4f;
    return std::min(t, screen_width / (modo == faction_mode ? 4.4f : 5.4f));
}

// `g` is the gap that spreads k buttons over the width, `a` the one that spreads two rows over the
// height. With W = 1000, H = 490, t = 200 and four a line, g = 40 and a = 30, so columns stand at
// x = 155, 385, 615 and 845, and rows at y = -130 and -360.
plat::vec2 category_button_position(int index, int modo, float t, float W, float H) {
    const int k = modo == faction_mode ? 4 : 5;
    const float kf = static_cast<float>(k);
    const float g = (W - kf * t) / (kf + 1.0f);
    const float a = (H - 2.0f * t) / 3.0f;
    const float c = static_cast<float>(index % k);
    const float r = static_cast<float>(index / k);
    // With the vertical gap the smaller, the grid takes it and is centred.
    const float x = a < g ? g + (g - a) * (kf - 1.0f) / 2.0f + t / 2.0f + c * (a + t) : g + t / 2.0f + c * (g + t);
    const float y = -t / 2.0f - a - r * (a + t);
    return {x, y};
}

// A 1920 by 1080 screen is 1280 reference units wide.
float reference_width(float screen_width, float screen_height) { return screen_width / (screen_height / 720.0f); }

// x is measured from the middle of the screen: at width 1280, card 0 stands at -390 and card 1 at
// 110.
plat::vec2 card_position(int contador, float reference_width) {
    return {static_cast<float>(contador) * card_spacing - reference_width / 2.0f + card_spacing / 2.0f, card_row};
}

// Five cards at width 1280 scroll by 1220; two cards fit, so 0.
float scroll_limit(int n, float reference_width) {
    return std::max(0.0f, static_cast<float>(n) * card_spacing - reference_width);
}

}  // namespace army_cards
