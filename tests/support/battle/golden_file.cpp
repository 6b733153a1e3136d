/*
 * Reads and writes two kinds of text file that pin a battle's state by tick: one hash per tick, or
 * a fuller digest per tick. Blank lines and lines starting with # are skipped on reading, which
 * lets the writers put a comment first. In a digest file the line of column names has to precede
 * the ticks, since each tick line takes the names read so far and is checked against their number.
 */
#include "support/battle/golden_file.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace battle_test {

namespace {

constexpr char columns_tag[] = "columns ";

// Pads with zeros to at least `digits` characters: 0x2a with 4 digits gives "002a". The fixed
// width is what lets records be written without separators and cut apart again.
std::string hex(std::uint32_t v, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*" PRIx32, digits, v);
    return buffer;
}

// An empty text gives no parts, and a separator at the very end adds no empty part.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

// "tick soldiers divisions stats records columns..." with the records as one run of four
// hexadecimal digits each.
bool parse_digest_line(const std::string& line, const std::vector<std::string>& names,
                       std::pair<int, sim::state_digest>& out) {
    std::istringstream in(line);
    std::string records;
    sim::state_digest& d = out.second;
    if (!(in >> out.first >> d.soldiers >> d.divisions >> d.division_stats >> records)) return false;
    // The run "00ff1234" gives records 0x00ff and 0x1234; a tail shorter than four digits is
    // ignored.
    for (std::size_t k = 0; k + 4 <= records.size(); k += 4) {
        d.records.push_back(static_cast<std::uint16_t>(std::stoul(records.substr(k, 4), nullptr, 16)));
    }
    std::string column;
    while (in >> column) d.columns.push_back(static_cast<std::uint32_t>(std::stoul(column, nullptr, 16)));
    d.column_names = names;
    // A line with more or fewer columns than names is refused, so each digest kept has a name for
    // every column.
    return d.columns.size() == names.size();
}

}  // namespace

std::string golden_path(const std::string& name) {
    return std::string(ORMGARD_TEST_DATA) + "/battle/sim/golden/" + name;
}

bool updating_golden() {
    const char* flag = std::getenv("ORMGARD_UPDATE_GOLDEN");
    return flag != nullptr && std::strcmp(flag, "1") == 0;
}

hash_series read_golden(const std::string& path) {
    hash_series series;
    std::ifstream in(path);
    std::string line;
    // A file that did not open ends this loop at once, which gives the empty series.
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        int tick = 0;
        std::uint64_t hash = 0;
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
        // Tick 12 with hash 0xab is written as "12 00000000000000ab".
        std::snprintf(line, sizeof line, "%d %016" PRIx64 "\n", tick, hash);
        out << line;
    }
    return static_cast<bool>(out);
}

digest_series read_digests(const std::string& path) {
    digest_series series;
    std::ifstream in(path);
    std::string line;
    std::vector<std::string> names;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line.compare(0, std::strlen(columns_tag), columns_tag) == 0) {
            names = split(line.substr(std::strlen(columns_tag)), '|');
            continue;
        }
        std::pair<int, sim::state_digest> entry;
        if (parse_digest_line(line, names, entry)) series.push_back(std::move(entry));
    }
    return series;
}

bool write_digests(const std::string& path, const digest_series& series) {
    std::ofstream out(path, std::ios::trunc);
    out << "# tick, soldiers, divisions, division stats, a digest per record, a digest per "
           "field; regenerate with ORMGARD_UPDATE_GOLDEN=1\n";
    if (!series.empty()) {
        out << columns_tag;
        // The names come from the first entry alone, so all entries must have the same columns in
        // the same order.
        const std::vector<std::string>& names = series.front().second.column_names;
        for (std::size_t c = 0; c < names.size(); ++c) out << (c ? "|" : "") << names[c];
        out << "\n";
    }
    for (const auto& [tick, d] : series) {
        out << tick << ' ' << d.soldiers << ' ' << d.divisions << ' ' << d.division_stats << ' ';
        for (std::uint16_t r : d.records) out << hex(r, 4);
        for (std::uint32_t c : d.columns) out << ' ' << hex(c, 8);
        out << "\n";
    }
    return static_cast<bool>(out);
}

}  // namespace battle_test
