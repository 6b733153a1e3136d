/*
 * Parses the ranking server's text replies into typed values. Both list parsers take their rows
 * and closing number from split_list, then check the field count before reading a field by index.
 */
#include "app/ranking/ranking_replies.h"

#include "platform/services/protocol/ranking_rules.h"

#include <limits>

namespace {

// The parts are views into text, which must outlive them. There is at least one part even for
// empty text, and a trailing separator adds an empty one.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

struct list_parts {
    std::vector<std::vector<std::string_view>> rows;
    std::string_view last;
};

list_parts split_list(std::string_view text) {
    list_parts out;
    const auto elements = split(text, '_');
    for (std::size_t i = 0; i + 1 < elements.size(); ++i) out.rows.push_back(split(elements[i], '-'));
    // back() relies on split returning at least one part. "1-42-9-3-Ana_20" gives one row and
    // "20"; text without "_" gives no rows and is itself the last element.
    out.last = elements.back();
    return out;
}

// Fields are indexed without a bounds check, so callers test the row's size first.
bool all_numbers(const std::vector<std::string_view>& fields, std::initializer_list<std::size_t> at) {
    for (const std::size_t i : at) {
        if (!plat::whole_number_of(fields[i])) return false;
    }
    return true;
}

}  // namespace

page_reply parse_page(std::string_view text) {
    const list_parts parts = split_list(text);
    page_reply page;
    page.received_rows = parts.rows.size();
    page.offset = plat::whole_number_of(parts.last);
    for (const auto& f : parts.rows) {
        if (f.size() < 5 || !all_numbers(f, {0, 1, 2, 3})) continue;
        // The dereferences rely on all_numbers having accepted fields 2 and 3.
        page.rows.push_back({std::string(f[0]), std::string(f[1]), std::string(f[2]), std::string(f[3]),
                             std::string(f[4]), *plat::whole_number_of(f[2]), *plat::whole_number_of(f[3])});
    }
    return page;
}

hourly_reply parse_hourly(std::string_view text) {
    const list_parts parts = split_list(text);
    hourly_reply list;
    list.own_wins = plat::whole_number_of(parts.last);
    for (const auto& f : parts.rows) {
        // Field 0 counts towards the size but is neither checked nor kept.
        if (f.size() < 4 || !all_numbers(f, {1, 2})) continue;
        list.rows.push_back({std::string(f[1]), std::string(f[2]), std::string(f[3])});
    }
    return list;
}

std::optional<std::string> issued_player_id(std::string_view text) {
    const auto id = plat::whole_number_of(text);
    if (!id || *id == 0) return std::nullopt;
    return std::to_string(*id);
}

std::optional<std::int32_t> known_count(std::string_view text) {
    const auto count = plat::whole_number_of(text);
    // The upper bound is tested before the narrowing cast: 2147483647 passes, 2147483648 gives
    // nothing.
    if (!count || *count == 0 || *count > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(*count);
}
