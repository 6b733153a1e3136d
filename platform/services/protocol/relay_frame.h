#pragma once

#include "platform/services/protocol/client_id.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// What travels between a game process and the relay hub, one frame per ENet packet:
// [u8 kind][u64 peer][u16 name length][name][u32 payload length][payload], little endian.
// Player ids are those the relay keys were issued to.
enum class frame_kind : std::uint8_t {
    hello = 1,          // peer -> hub: payload is the relay key
    welcome = 2,        // hub -> peer: peer is the id it got, payload its player, name the host's player
    refused = 3,        // hub -> peer: payload says why
    message = 4,        // peer -> hub: peer is the target; hub -> peer: peer is the sender
    client_joined = 5,  // hub -> host: peer is the client's id, payload its player
    client_left = 6,    // hub -> host
};

struct relay_frame {
    frame_kind kind = frame_kind::message;
    client_id peer = 0;
    std::string name;
    std::string payload;
};

std::string encode_frame(const relay_frame& frame);
// Nothing for a frame that is cut short, too long or of an unknown kind.
std::optional<relay_frame> decode_frame(std::string_view bytes, std::size_t max_name_bytes,
                                        std::size_t max_payload_bytes);

}  // namespace plat
