#pragma once

#include <string>

struct ssl_ctx_st;

namespace srv {

// The certificate and key a server shows on the TLS connections it accepts; TLS 1.2 at
// least.
class tls_context {
public:
    tls_context(const std::string& certificate_file, const std::string& key_file);
    ~tls_context();
    tls_context(const tls_context&) = delete;
    tls_context& operator=(const tls_context&) = delete;

    bool valid() const { return ctx_ != nullptr; }
    ssl_ctx_st* get() const { return ctx_; }

private:
    ssl_ctx_st* ctx_ = nullptr;
};

}  // namespace srv
