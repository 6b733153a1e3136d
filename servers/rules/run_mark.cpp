/*
 * Builds ids that carry the mark of a server run, and recognises ids marked by a different run.
 * Without a mark of its own, a run recognises none.
 */
#include "servers/rules/run_mark.h"

#include <algorithm>

namespace srv {

std::string id_of_run(std::string_view kind, std::string_view run, unsigned long long number) {
    std::string id(kind);
    id += '-';
    if (!run.empty()) {
        id += run;
        id += '-';
    }
    return id + std::to_string(number);
}

bool names_another_run(std::string_view id, std::string_view kind, std::string_view run) {
    if (run.empty() || id.size() <= kind.size() + 1 || id.substr(0, kind.size()) != kind || id[kind.size()] != '-')
        return false;
    const std::string_view rest = id.substr(kind.size() + 1);
    // With run "ab12c3", "alloc-zz99zz-7" leaves "zz99zz-7": a dash at index 6, a digit at 7. The
    // + 2 keeps both reads in range.
    if (rest.size() < run.size() + 2 || rest[run.size()] != '-') return false;
    const std::string_view mark = rest.substr(0, run.size());
    const bool well_formed = std::all_of(mark.begin(), mark.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
    });
    const char first_digit = rest[run.size() + 1];
    return well_formed && mark != run && first_digit >= '0' && first_digit <= '9';
}

}  // namespace srv
