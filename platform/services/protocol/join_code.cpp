/*
 * Accepts exactly eight ASCII capitals or digits; lower case is refused, not converted.
 */
#include "platform/services/protocol/join_code.h"

#include <algorithm>

namespace plat {

bool is_join_code(std::string_view code) {
    return code.size() == join_code_length && std::all_of(code.begin(), code.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

}  // namespace plat
