/*
 * Runs OpenSSL's one-shot digest over the bytes and writes each digest byte as two hex digits, so
 * a successful result has 64 characters.
 */
#include "servers/common/secret_hash.h"

#include <openssl/evp.h>

namespace srv {

std::string sha256_hex(std::string_view secret) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(secret.data(), secret.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    constexpr std::string_view hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // The high four bits come first: 0xa7 becomes "a7".
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 0xf]);
    }
    return out;
}

}  // namespace srv
