#include "app/ranking/ranking_clients.h"

#include <string>

std::unique_ptr<ranking_client> make_ranking_client(const ranking_client_factory& factory, plat::prefs_store& prefs) {
    if (factory) return factory(prefs);
    // Without an address the client never calls its web GET.
    return std::make_unique<ranking_client>([](std::string) { return plat::pending<plat::web_response>(); }, prefs,
                                            ranking_client_settings{});
}
