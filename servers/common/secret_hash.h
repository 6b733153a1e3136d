#pragma once

#include <string>
#include <string_view>

namespace srv {

// The SHA-256 of a secret in lower-case hex: what a server keeps of a token or a key,
// never the secret itself. "" when the digest cannot be made.
std::string sha256_hex(std::string_view secret);

}  // namespace srv
