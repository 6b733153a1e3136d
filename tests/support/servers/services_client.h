#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

namespace test_support {

struct service_player {
    std::string id;
    std::string token;
};

// Calls of ormgard-services' HTTP API as a test's players make them, on one kept
// connection from a loopback address of the test's choice.
class services_client {
public:
    explicit services_client(int port, const std::string& from = "127.0.0.1") : http_("127.0.0.1", port) {
        http_.set_interface(from);
        http_.set_read_timeout(10, 0);
    }

    // A fresh player, or the earlier one when its id and token are given.
    service_player sign_in(const nlohmann::json& earlier = nlohmann::json::object()) {
        const auto res = http_.Post("/v1/auth/anonymous", earlier.dump(), "application/json");
        if (!res || res->status != 200) return {};
        const nlohmann::json body = nlohmann::json::parse(res->body, nullptr, false);
        if (!body.is_object()) return {};
        return {body.value("playerId", ""), body.value("token", "")};
    }

    httplib::Result call(const service_player& p, const std::string& method, const std::string& path,
                         const nlohmann::json& body = {}) {
        const httplib::Headers auth{{"Authorization", "Bearer " + p.token}};
        const std::string text = body.is_null() ? "" : body.dump();
        if (method == "POST") return http_.Post(path.c_str(), auth, text, "application/json");
        if (method == "PUT") return http_.Put(path.c_str(), auth, text, "application/json");
        if (method == "DELETE") return http_.Delete(path.c_str(), auth);
        return http_.Get(path.c_str(), auth);
    }

    // A lobby of `max_players` for the game's key 11, made by `host`; its id, or "".
    std::string create_lobby(const service_player& host, int max_players = 2) {
        const auto res = call(host, "POST", "/v1/lobbies", lobby_body(host, max_players));
        if (!res || res->status != 200) return {};
        return nlohmann::json::parse(res->body).value("id", "");
    }
    static nlohmann::json lobby_body(const service_player& host, int max_players) {
        return {{"name", "ABCD1234"},
                {"maxPlayers", max_players},
                {"player", {{"id", host.id}, {"data", {{"ejercito", {{"value", "141"}, {"visibility", "member"}}}}}}},
                {"data", {{"Version", {{"value", "11"}, {"visibility", "public"}, {"index", "N1"}}}}}};
    }
    // A quick join into any open lobby of the key 11.
    httplib::Result join(const service_player& p) {
        return call(p, "POST", "/v1/lobbies/quickjoin",
                    {{"filters", {{{"field", "AvailableSlots"}, {"op", "GT"}, {"value", "0"}},
                                  {{"field", "N1"}, {"op", "EQ"}, {"value", "11"}}}},
                     {"player", {{"id", p.id}}}});
    }

    httplib::Client& http() { return http_; }

private:
    httplib::Client http_;
};

}  // namespace test_support
