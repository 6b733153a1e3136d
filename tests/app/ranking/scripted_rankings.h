#pragma once

#include "app/ranking/ranking_clients.h"
#include "platform/core/engine.h"
#include "platform/device/leaderboard.h"
#include "scripted_web.h"

#include <ctime>
#include <memory>
#include <optional>

namespace test_support {

// The scenes' ranking clients over one scripted web, at a clock the test sets.
struct scripted_rankings {
    explicit scripted_rankings(plat::main_thread_queue& q) : web(q) {}

    scripted_web web;
    std::tm now{};
    plat::device::local_leaderboard board;

    ranking_client_factory factory() {
        return [this](plat::prefs_store& prefs) {
            return std::make_unique<ranking_client>(web.get(), prefs,
                                                    ranking_client_settings{"https://ranking.test", "test-access-1", {}},
                                                    [this] { return now; }, board);
        };
    }
};

// For a rig that takes the factory before its engine exists: the rankings are made once
// it does, before any scene makes a client.
struct late_rankings {
    std::optional<scripted_rankings> rankings;

    ranking_client_factory factory() {
        return [this](plat::prefs_store& prefs) { return rankings->factory()(prefs); };
    }
    scripted_rankings& on(plat::engine& e) { return rankings.emplace(e.main_thread()); }
};

}  // namespace test_support
