/*
 * Stores series of tick and state-hash pairs as text, one pair per line, and reads them back.
 */
#include "battle/support/golden_file.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace battle_test {

std::string golden_path(const std::string& name) {
    return std::string(ORMGARD_TEST_DATA) + "/battle/sim/golden/" + name;
}

bool updating_golden() {
    const char* flag = std::getenv("ORMGARD_UPDATE_GOLDEN");
    // Only the exact text 1 switches updating on; an unset variable or any other value leaves it
    // off.
    return flag != nullptr && std::strcmp(flag, "1") == 0;
}

hash_series read_golden(const std::string& path) {
    hash_series series;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        int tick = 0;
        std::uint64_t hash = 0;
        // Lines that do not give both numbers are skipped, and a file that cannot be opened yields
        // an empty series.
        if (std::sscanf(line.c_str(), "%d %" SCNx64, &tick, &hash) == 2)
            series.emplace_back(tick, hash);
    }
    return series;
}

bool write_golden(const std::string& path, const hash_series& series) {
    std::ofstream out(path, std::ios::trunc);
    out << "# tick state-hash; regenerate with ORMGARD_UPDATE_GOLDEN=1\n";
    for (const auto& [tick, hash] : series) {
        char line[64];
        std::snprintf(line, sizeof line, "%d %016" PRIx64 "\n", tick, hash);
        out << line;
    }
    // False when the file could not be opened.
    return static_cast<bool>(out);
}

}  // namespace battle_test
