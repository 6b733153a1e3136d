#pragma once

#include "platform/services/game_services.h"
#include "platform/services/lobby_service.h"
#include "platform/services/relay_service.h"
#include "platform/web/http_client.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace plat {

struct rest_services_settings {
    std::string base_url;  // of ormgard-services, e.g. "http://127.0.0.1:7400"
    double call_timeout_seconds = 10.0;
    int event_wait_seconds = 20;          // how long the server may hold an event poll
    int event_failures_before_error = 3;  // failed polls in a row before the Error state
    std::filesystem::path sign_in_file;   // the profile's kept sign-in; empty: none kept
};

class rest_lobby_events;

// Sign-in, the lobby service and relay control over ormgard-services' HTTP API, on an
// http_client the loop polls. Calls carry the player's token; lobby events arrive by
// long poll.
class rest_services final : public game_services, public lobby_service, public relay_service {
public:
    rest_services(main_thread_queue& queue, http_client& http, rest_services_settings settings);

    pending<void> initialize() override;
    bool is_signed_in() const override { return !token_.empty(); }
    pending<void> sign_in_anonymously() override;
    const std::string& player_id() const override { return player_id_; }

    pending<lobby> create_lobby(std::string name, int max_players, create_lobby_options options) override;
    pending<lobby> quick_join(std::vector<query_filter> filters, lobby_player joining) override;
    pending<lobby> update_lobby(std::string lobby_id, update_lobby_options options) override;
    pending<lobby> update_player(std::string lobby_id, std::string player_id, update_player_options options) override;
    pending<void> remove_player(std::string lobby_id, std::string player_id) override;
    pending<void> delete_lobby(std::string lobby_id) override;
    pending<void> send_heartbeat(std::string lobby_id) override;
    pending<std::shared_ptr<lobby_events>> subscribe(const lobby& current, lobby_event_callbacks callbacks) override;

    pending<relay_allocation> create_allocation(int max_connections) override;
    pending<std::string> get_join_code(std::string allocation_id) override;
    pending<relay_allocation> join_allocation(std::string join_code) override;

    // One call of the API: the JSON reply (null for an empty one), or a service_error.
    pending<nlohmann::json> call(const std::string& method, const std::string& path,
                                 const nlohmann::json& body = nullptr, double timeout_seconds = 0.0);
    const rest_services_settings& settings() const { return settings_; }
    main_thread_queue& queue() { return queue_; }

private:
    pending<lobby> lobby_call(const std::string& method, const std::string& path, const nlohmann::json& body);
    pending<void> empty_call(const std::string& method, const std::string& path);
    pending<relay_allocation> allocation_call(const std::string& path, const nlohmann::json& body);

    main_thread_queue& queue_;
    http_client& http_;
    rest_services_settings settings_;
    bool initialized_ = false;
    std::string player_id_;
    std::string token_;
    std::map<std::string, std::weak_ptr<rest_lobby_events>> subscriptions_;
    // Held event polls outlive nothing: they stop once this is gone.
    std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
};

}  // namespace plat
