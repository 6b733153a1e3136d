#include "servers/common/tls_context.h"

#include <openssl/ssl.h>

namespace srv {

tls_context::tls_context(const std::string& certificate_file, const std::string& key_file) {
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx) return;
    const bool loaded = SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION) == 1 &&
                        SSL_CTX_use_certificate_chain_file(ctx, certificate_file.c_str()) == 1 &&
                        SSL_CTX_use_PrivateKey_file(ctx, key_file.c_str(), SSL_FILETYPE_PEM) == 1 &&
                        SSL_CTX_check_private_key(ctx) == 1;
    if (!loaded) {
        SSL_CTX_free(ctx);
        return;
    }
    // Writes go out in whatever pieces the socket takes, from a buffer that may move.
    SSL_CTX_set_mode(ctx, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    ctx_ = ctx;
}

tls_context::~tls_context() { SSL_CTX_free(ctx_); }

}  // namespace srv
