#pragma once

#include <array>
#include <cstdint>
#include <span>

// What a tick tells those above the simulation, recorded as it happens and drained by the
// simulation's owner after each fixed step. A fixed list: a tick allocates nothing, and a
// list that is full drops the newest and counts it (the owner drains after every step, so
// a tick never comes near the bound).
namespace sim {

struct evento {
    enum class tipo : std::uint8_t {
        salirtiempo,      // the battle is decided: `slot` is its winner (the life-ratio winner)
        jugador_fuera,    // slot `slot` has lost its whole life and is out
        rey_caido,        // a soldier of slot `slot`'s king division died
        orden_ejecutada,  // division `division` of slot `slot` carried out an order; `anterior`
                          // is the division it had been ordered against before, -1 none;
                          // `destinos`: it gave its soldiers new slots to go to
    };
    tipo que = tipo::salirtiempo;
    int slot = -1;
    int division = -1;
    int anterior = -1;
    bool destinos = false;

    friend bool operator==(const evento&, const evento&) = default;
};

class eventos_batalla {
public:
    static constexpr int capacidad = 64;

    void record(const evento& e) {
        if (cantidad_ == capacidad) {
            ++perdidos_;
            return;
        }
        lista_[static_cast<std::size_t>(cantidad_++)] = e;
    }
    std::span<const evento> pending() const {
        return {lista_.data(), static_cast<std::size_t>(cantidad_)};
    }
    void clear() { cantidad_ = 0; }
    // Events dropped because the list was full, over the whole battle.
    int lost() const { return perdidos_; }

private:
    std::array<evento, capacidad> lista_{};
    int cantidad_ = 0;
    int perdidos_ = 0;
};

}  // namespace sim
