#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/sim/soldados.h"

// Readable forms of the state's field list (state_fields.h) for finding where two runs of
// a battle part: a dump of every field, the first field two battles differ in, and small
// digests that a pinned battle keeps per tick in place of a whole dump.
namespace sim {

// One line per field: "<record> <field> <value>", e.g. "soldier 12 vida 95"; grid cells
// as "contact grid cell 130 125 7 12 -1 ...". Waiting orders included.
std::vector<std::string> state_dump(const soldados& batalla);

// The first line of the dump in which the two battles differ, as "<record> <field>: <value
// in a> / <value in b>"; empty when they agree.
std::string first_difference(const soldados& a, const soldados& b);

// A digest of each record (16 bits) and of each field over all records of its kind
// (32 bits), in the list's order. Records: the soldiers, the divisions, their stats, the
// target grid, the contact grid, the battle's own fields, the waiting orders.
struct state_digest {
    int soldiers = 0;
    int divisions = 0;
    int division_stats = 0;
    std::vector<std::uint16_t> records;
    std::vector<std::string> column_names;  // "soldier vida", "battle tiempo", ...
    std::vector<std::uint32_t> columns;
    friend bool operator==(const state_digest&, const state_digest&) = default;
};

state_digest digest_of(const soldados& batalla);

// Where `now` first parts from `pinned`: the first differing soldier, division or other
// record, and the first field of the list that differs at this tick among records of its
// kind (the field in which that record differs, unless another record differs in an
// earlier field of the list). Empty when they agree.
std::string describe_difference(const state_digest& pinned, const state_digest& now);

}  // namespace sim
