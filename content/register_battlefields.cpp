/*
 * Registers one object template per battlefield, numbered from 1 to battlefield_count inclusive,
 * each maker keeping its own copy of the number.
 */
#include "content/content_keys.h"
#include "content/registration.h"
#include "content/terrain/battlefield_template.h"

namespace content {

void register_battlefields(registration& r) {
    for (int suelo = 1; suelo <= battlefield_count; ++suelo) {
        r.key<plat::object_template>(terrain_key(suelo), [suelo] { return make_battlefield(suelo); });
    }
}

}  // namespace content
