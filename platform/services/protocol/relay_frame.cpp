/*
 * Writes a frame as bytes with length-prefixed texts and reads it back. Decoding works on a view
 * that each successful take shortens from the front, so its calls must keep the order in which
 * encode_frame writes.
 */
#include "platform/services/protocol/relay_frame.h"

namespace plat {

namespace {

// Shifting puts the lowest byte first on any machine: the 16-bit value 0x0102 goes out as 02 01.
template <class T>
void put(std::string& out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out.push_back(static_cast<char>(static_cast<std::uint64_t>(value) >> (8 * i) & 0xff));
    }
}

template <class T>
bool take(std::string_view& in, T& value) {
    if (in.size() < sizeof(T)) return false;
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        // Without the unsigned char cast, a byte such as 0xff could be sign-extended where char is
        // signed and fill the higher bits.
        v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    }
    value = static_cast<T>(v);
    in.remove_prefix(sizeof(T));
    return true;
}

bool take_text(std::string_view& in, std::size_t length, std::string& out) {
    if (in.size() < length) return false;
    out.assign(in.substr(0, length));
    in.remove_prefix(length);
    return true;
}

}  // namespace

std::string encode_frame(const relay_frame& frame) {
    std::string out;
    // The fixed part is 1 + 8 + 2 + 4 = 15 bytes.
    out.reserve(15 + frame.name.size() + frame.payload.size());
    put(out, static_cast<std::uint8_t>(frame.kind));
    put(out, static_cast<std::uint64_t>(frame.peer));
    put(out, static_cast<std::uint16_t>(frame.name.size()));
    out += frame.name;
    put(out, static_cast<std::uint32_t>(frame.payload.size()));
    out += frame.payload;
    return out;
}

std::optional<relay_frame> decode_frame(std::string_view in, std::size_t max_name_bytes,
                                        std::size_t max_payload_bytes) {
    relay_frame f;
    std::uint8_t kind = 0;
    std::uint64_t peer = 0;
    std::uint16_t name_length = 0;
    std::uint32_t payload_length = 0;
    // The bounds are the first and last frame_kind, so a new kind must raise the upper one.
    if (!take(in, kind) || kind < 1 || kind > 6) return std::nullopt;
    f.kind = static_cast<frame_kind>(kind);
    if (!take(in, peer) || !take(in, name_length) || name_length > max_name_bytes) return std::nullopt;
    f.peer = peer;
    if (!take_text(in, name_length, f.name)) return std::nullopt;
    // The announced length is held to the caller's limit before any payload is copied.
    if (!take(in, payload_length) || payload_length > max_payload_bytes) return std::nullopt;
    // Bytes left over after the payload also refuse the frame.
    if (!take_text(in, payload_length, f.payload) || !in.empty()) return std::nullopt;
    return f;
}

}  // namespace plat
