#include "battle/control/setup/enemy_armies.h"

#include <algorithm>
#include <array>

#include "platform/core/random.h"

namespace control {

namespace {

constexpr int max_divisions = 14;  // besides the king
constexpr int row_length = 7;
constexpr int row_depth = 90;
constexpr int first_x = 92;
constexpr int min_cell = 100;
constexpr int max_cell = 999;

int faction_of(int stage) { return stage % 8 + 1; }

// Squares and wide lines stand for themselves; every other draw is a wide line.
int drawn_formation(plat::random& rng) {
    const int m = rng.range(1, 7);
    return m == 2 || m == 3 ? m : 3;
}

std::string three_digits(int v) {
    std::string s = std::to_string(v);
    return std::string(3 - std::min<std::size_t>(3, s.size()), '0') + s;
}

std::string record(int fraccion, int tipo, int modo, int x, int z) {
    return std::to_string(fraccion) + std::to_string(tipo) + std::to_string(modo) +
           three_digits(std::clamp(x, min_cell, max_cell)) + three_digits(z);
}

std::string king(int fraccion) { return std::to_string(fraccion) + "03112100"; }

// The rows: records 1 to 7 stand at the drawn depth, 8 to 14 one row behind, later ones
// a row further.
int row_z(int i, int e) {
    if (i <= row_length) return e;
    if (i <= 2 * row_length) return e - row_depth;
    return e - 2 * row_depth;
}

// Where the next record goes along its row: `f` the row's running offset, `g` the
// records already in it.
struct row_cursor {
    int f = 0;
    int g = 0;
    void next() {
        if (g == row_length - 1) {
            f = 0;
            g = 0;
        } else {
            ++g;
        }
    }
    // A record placed after the ones already in the row.
    int place_after(int w) {
        const int antes = g > 0 ? f : 0;
        f = 2 * w + antes;
        return first_x + w + antes;
    }
};

}  // namespace

int half_width(int tipo, int modo) {
    int w = 55;
    switch (tipo) {
        case 2: case 4: case 6: w = 45; break;
        case 3: case 9: w = 35; break;
        case 5: w = 25; break;
        default: break;
    }
    return modo == 2 ? w / 2 : w;
}

std::string story_army(int stage, plat::random& rng) {
    const int s = std::max(stage, 0);
    const int fraccion = faction_of(s);
    const int e = rng.range(300, 400);
    const int c = s < 160 ? s / 20 + 8 : 15;
    row_cursor row;
    std::string out = king(fraccion);
    for (int i = 1; i < c; ++i) {
        int x = 0;
        int tipo = 0;
        int modo = 0;
        if (i < c / 2) {
            tipo = rng.range(3, 6);
            if (i == 1) tipo = 9;
            modo = drawn_formation(rng);
            x = row.place_after(half_width(tipo, modo));
        } else {
            const int h = rng.range(1, 4);
            tipo = h == 3 ? 6 : h;
            modo = drawn_formation(rng);
            const int w = half_width(tipo, modo);
            if (row.g == 0) row.f = rng.range(0, 100);
            x = first_x + w + row.f;
            row.f += 2 * w;
        }
        out += record(fraccion, tipo, modo, x, row_z(i, e));
        row.next();
    }
    return out;
}

std::string custom_army(const custom_battle& cb, plat::random& rng) {
    const int fraccion = std::clamp(cb.cbfraccion, 0, 7) + 1;
    const int e = rng.range(300, 400);
    // Each entry takes the first kind with divisions left, by this priority.
    std::array<std::pair<int, int>, 6> kinds{{{3, cb.cbarcher},
                                              {5, cb.cbmago},
                                              {6, cb.cblancero},
                                              {4, cb.cbcavalry},
                                              {1, cb.cbinfantry},
                                              {2, cb.cbhinfantry}}};
    std::array<int, max_divisions + 1> lista{};
    for (int& entrada : lista) {
        for (auto& [tipo, quedan] : kinds) {
            if (quedan <= 0) continue;
            entrada = tipo;
            --quedan;
            break;
        }
    }
    // No more divisions than the kinds list: a shortfall would write kings in their place.
    const auto listadas = std::count_if(lista.begin(), lista.end(), [](int tipo) { return tipo != 0; });
    const int total = std::clamp(cb.cbtotal, 0, std::min(max_divisions, static_cast<int>(listadas)));
    row_cursor row;
    std::string out = king(fraccion);
    for (int i = 1; i <= total; ++i) {
        const int tipo = lista[static_cast<std::size_t>(i - 1)];
        const int modo = drawn_formation(rng);
        const int x = row.place_after(half_width(tipo, modo));
        out += record(fraccion, tipo, modo, x, row_z(i, e));
        row.next();
    }
    return out;
}

}  // namespace control
