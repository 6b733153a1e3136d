#pragma once

#include "app/ranking/ranking_client.h"

#include <functional>
#include <memory>

namespace plat {
class prefs_store;
}

// Makes a scene's ranking client for the profile whose preferences are given; the game's
// online clients make it over their web client, tests over theirs.
using ranking_client_factory = std::function<std::unique_ptr<ranking_client>(plat::prefs_store&)>;

// The factory's client, or without a factory one with no server address, whose every
// request fails at once with the game's error line and sends nothing.
std::unique_ptr<ranking_client> make_ranking_client(const ranking_client_factory& factory, plat::prefs_store& prefs);
