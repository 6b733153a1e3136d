/*
 * Sends real HTTPS requests through web_client to ranking server processes and checks that
 * failures come back as error text in the reply. One certificate serves the whole suite: ranking()
 * gives it to the server, and the tests name the same file as ca_file so that the client accepts
 * it. get() runs the loop until the reply is there, so the tests read like plain calls.
 */
#include "support/platform/net_loop.h"
#include "platform/web/web_client.h"
#include "servers/harness/server_process.h"
#include "support/servers/test_certificate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class WebClient : public testing::Test {
protected:
    static void SetUpTestSuite() {
        tls_ = new test_support::test_certificate;
        ASSERT_TRUE(tls_->made());
    }
    static void TearDownTestSuite() {
        delete tls_;
        tls_ = nullptr;
    }

    // Extra switches go after the fixed arguments. A failed start is only an EXPECT, because
    // gtest's ASSERT macros cannot be used in a function that returns a value.
    std::unique_ptr<srv::harness::server_process> ranking(std::vector<std::string> switches = {}) {
        std::vector<std::string> args = {"--cert", cert(), "--key", tls_->key(), "--db", tls_->file("web.db")};
        args.insert(args.end(), switches.begin(), switches.end());
        auto server = std::make_unique<srv::harness::server_process>(
            ORMGARD_RANKING_EXE, args, std::map<std::string, std::string>{{"ORMGARD_RANKING_ACCESS", "test-access-1"}});
        EXPECT_TRUE(server->started()) << server->first_line();
        return server;
    }

    // One request on a client of its own, as the game's web requests go.
    static plat::web_response get(const std::string& url, plat::web_settings settings) {
        // The order of these locals matters: the clients use the loop's queue, and web uses http,
        // so each is destroyed before what it depends on.
        test_support::net_loop loop;
        plat::http_client http(loop.queue(), settings);
        plat::web_client web(loop.queue(), http);
        loop.poll_with([&http] { http.poll(); });
        const auto reply = web.get(url);
        EXPECT_TRUE(loop.wait(reply, 20.0));
        // After a timeout there is no value to read, so an empty response is returned; the EXPECT
        // above has already failed the test.
        return reply.done() ? reply.value() : plat::web_response{};
    }

    static std::string cert() { return tls_->cert(); }
    static std::string total_url(int port, const std::string& access = "test-access-1") {
        return "https://127.0.0.1:" + std::to_string(port) + "/ormgard/ormgarddb.php?secu=" + plat::url_escape(access) +
               "&tipo=total";
    }

    static test_support::test_certificate* tls_;
};

test_support::test_certificate* WebClient::tls_ = nullptr;

TEST_F(WebClient, GetsTheReplyTextOrAnErrorString) {
    const auto server = ranking();
    const int port = server->port("https");
    plat::web_settings trusted;
    trusted.ca_file = cert();

    const auto ok = get(total_url(port), trusted);
    EXPECT_TRUE(ok.ok()) << ok.error;
    EXPECT_EQ(ok.text, "0");

    const auto forbidden = get(total_url(port, "wrong"), trusted);
    EXPECT_EQ(forbidden.error, "HTTP/1.1 403");
    EXPECT_TRUE(forbidden.text.empty());

    // The certificate is checked: without the test's trust it is refused.
    const auto untrusted = get(total_url(port), {});
    EXPECT_FALSE(untrusted.ok());
    EXPECT_NE(untrusted.error.find("certificate"), std::string::npos) << untrusted.error;

    // Nothing is expected to listen on port 1, so here the connection itself fails, before any
    // HTTP.
    const auto refused = get("https://127.0.0.1:1/ormgard/ormgarddb.php", trusted);
    EXPECT_FALSE(refused.ok());
}

TEST_F(WebClient, AServerErrorOrASlowServerIsAnError) {
    plat::web_settings trusted;
    trusted.ca_file = cert();
    const auto failing = ranking({"--fail-status", "500"});
    EXPECT_EQ(get(total_url(failing->port("https")), trusted).error, "HTTP/1.1 500");

    const auto slow = ranking({"--delay-ms", "3000"});
    // The server waits 3 seconds and the client gives up after 0.5, well inside the 20 that get()
    // allows.
    trusted.timeout_seconds = 0.5;
    const auto late = get(total_url(slow->port("https")), trusted);
    EXPECT_FALSE(late.ok());
    // Matches both "Timeout" and "timeout".
    EXPECT_NE(late.error.find("imeout"), std::string::npos) << late.error;
}

}  // namespace
