#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "battle/sim/order_encoder.h"
#include "battle/sim/vec3.h"

// The move command message: the one order of the move agreement as text, eleven fields
// joined by "*": touch point x y z, the ordering soldier, origin x y z, the tick, the
// division flag ("True" or "False"), the ordering computer player (-1 for a player's own
// order) and the phase "0" to "3". Numbers are whole decimal text.
namespace online {

enum class fase : int { peticion = 0, llamada = 1, propuesta = 2, compromiso = 3 };

struct move_command {
    std::int32_t x = 0, y = 0, z = 0;
    std::int32_t tocadoo = -1;
    std::int32_t ox = 0, oy = 0, oz = 0;
    std::int64_t tick = 0;
    bool division = true;
    std::int32_t playermid = -1;
    fase phase = fase::peticion;

    bool operator==(const move_command&) const = default;
};

// Every field a peer reads is checked, the same on every peer: payloads longer than this
// are dropped before they are split.
inline constexpr std::size_t max_payload_bytes = 256;
inline constexpr int move_command_fields = 11;
// Ticks stay where a float tick of the order queue holds them exactly.
inline constexpr std::int64_t max_order_tick = std::int64_t{1} << 24;

std::string text_of(const move_command& m);
// The message read back: exactly eleven fields, each number whole and inside 32 bits (the
// tick inside 64), the flag "True" or "False", the phase 0 to 3, the payload at most
// `max_payload_bytes`. Nothing for anything else.
std::optional<move_command> read_move_command(std::string_view payload);
// The order's identity in every table: the message without its tick, the phase read as 0.
std::string key_of(const move_command& m);

// The message of an order as its originator first builds it: the points truncated toward
// zero to whole world units.
move_command command_of(const sim::order_fields& campos, std::int64_t tick, int playermid);
// The fields the order queue takes back from a message.
sim::order_fields fields_of(const move_command& m);

// An order with its tick replaced and its phase set.
move_command with(move_command m, std::int64_t tick, fase phase);

}  // namespace online
