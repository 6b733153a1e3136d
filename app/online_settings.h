#pragma once

#include "app/launch_options.h"
#include "platform/services/rest_services.h"
#include "platform/web/http_client.h"

#include <filesystem>
#include <string>
#include <variant>

// What the game's online clients are given: the services' address with the profile's
// kept sign-in, and the ranking server's address, certificate and access value with the
// profile's kept ranking secret.
struct online_settings {
    plat::rest_services_settings services;
    plat::web_settings ranking_web;
    std::string ranking_url;
    std::string ranking_access;  // a secret: never logged or shown
    std::filesystem::path ranking_secret_file;  // the player's own secret, beside the sign-in
};

// The settings from the command line, the player's folder and the environment; the
// reason as text when the access value's file cannot be read.
std::variant<online_settings, std::string> online_settings_of(const online_options& options,
                                                              const std::filesystem::path& player_dir);
