/*
 * Draws random text from the kernel and compares secrets without stopping at the first difference.
 * random_text refills its byte buffer until enough characters have been accepted.
 */
#include "platform/services/protocol/secret_text.h"

#include <sys/random.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace plat {

namespace {

void fill_random(std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // getrandom may return fewer bytes than asked for, so the loop goes on from where it
        // stopped.
        const ssize_t got = ::getrandom(bytes.data() + done, bytes.size() - done, 0);
        if (got < 0) throw std::runtime_error("the system random source failed");
        done += static_cast<std::size_t>(got);
    }
}

}  // namespace

std::string random_text(std::size_t length, std::string_view alphabet) {
    // Rejection sampling keeps every character equally likely.
    const std::size_t limit = 256 - (256 % alphabet.size());
    std::string out;
    std::vector<std::uint8_t> bytes(length * 2 + 8);
    while (out.size() < length) {
        fill_random(bytes);
        for (const std::uint8_t b : bytes) {
            // With 36 characters the limit is 252; keeping bytes 252 to 255 would favour the first
            // four characters.
            if (b >= limit) continue;
            out.push_back(alphabet[b % alphabet.size()]);
            if (out.size() == length) break;
        }
    }
    return out;
}

std::string random_token() { return random_text(32, "0123456789abcdef"); }

bool same_secret(std::string_view a, std::string_view b) {
    unsigned difference = a.size() == b.size() ? 0u : 1u;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // A shorter b is padded with zeros, so the loop's length depends on a alone; unequal sizes
        // have already set the difference.
        const char other = i < b.size() ? b[i] : '\0';
        difference |= static_cast<unsigned>(static_cast<unsigned char>(a[i] ^ other));
    }
    return difference == 0;
}

}  // namespace plat
