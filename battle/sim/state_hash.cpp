#include <cstdint>

#include "battle/sim/state_fields.h"
#include "battle/sim/soldados.h"

namespace {

// FNV-1a over the state's words. Names and record bounds add nothing: the list's fixed
// order is what the words mean.
class hasher {
public:
    void count(int n) { word(static_cast<std::uint32_t>(n)); }
    void record(sim::record_kind, int) {}
    void field(std::string_view) {}
    void word(std::uint32_t palabra) {
        for (int b = 0; b < 4; ++b) {
            h_ ^= (palabra >> (8 * b)) & 0xffu;
            h_ *= 1099511628211ull;
        }
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 14695981039346656037ull;
};

std::uint64_t hash_of(const soldados& b, bool con_ordenes) {
    hasher h;
    sim::field_words<hasher> palabras(h);
    sim::visit_state(palabras, b, con_ordenes);
    return h.value();
}

}  // namespace

std::uint64_t soldados::state_hash_without_orders() const { return hash_of(*this, false); }

std::uint64_t soldados::state_hash() const { return hash_of(*this, true); }
