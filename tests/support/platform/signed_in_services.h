/*
 * Points a REST client at a server on the local loopback address and blocks on the given loop
 * until the anonymous sign-in has ended.
 */
#pragma once

#include "platform/services/rest_services.h"
#include "support/platform/net_loop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace test_support {

// A client of the ormgard-services on `port`, signed in already.
inline std::unique_ptr<plat::rest_services> signed_in_services(net_loop& loop, plat::http_client& http, int port,
                                                               const std::filesystem::path& sign_in_file = {},
                                                               int event_wait_seconds = 20) {
    plat::rest_services_settings s;
    s.base_url = "http://127.0.0.1:" + std::to_string(port);
    s.event_wait_seconds = event_wait_seconds;
    s.sign_in_file = sign_in_file;
    auto services = std::make_unique<plat::rest_services>(loop.queue(), http, s);
    const auto signed_in = services->sign_in_anonymously();
    // The outcome is read only once the wait has succeeded. EXPECT marks the test failed but goes
    // on, so the caller gets a client even when sign-in failed.
    EXPECT_TRUE(loop.wait(signed_in) && signed_in.succeeded()) << signed_in.error_message();
    return services;
}

}  // namespace test_support
