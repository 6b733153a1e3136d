#include "servers/ranking/player_key.h"

#include "platform/services/protocol/ranking_rules.h"
#include "platform/services/protocol/secret_text.h"

#include <openssl/evp.h>

namespace srv {

std::string key_hash(std::string_view key) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(key.data(), key.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    constexpr std::string_view hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 0xf]);
    }
    return out;
}

bool key_matches(std::string_view key, std::string_view kept_hash) {
    if (kept_hash.empty() || !plat::is_player_key(key)) return false;
    const std::string shown = key_hash(key);
    return !shown.empty() && plat::same_secret(shown, kept_hash);
}

}  // namespace srv
