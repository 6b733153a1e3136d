/*
 * Turns a battle's state into text entries or hash digests, and compares two of either to say
 * where they part. Both forms come from the same visit_state walk: dump_writer stores a key and a
 * value per field, while digest_sink, fed 32-bit words by field_words, hashes every word into its
 * record and into its column. Column names are gathered before the walk, because the sink sizes
 * its accumulators from them. Comparisons go by position in the lists, so record and field order
 * must stay the same on both sides.
 */
#include "battle/sim/state_dump.h"

#include <array>
#include <charconv>
#include <initializer_list>
#include <string_view>

#include "battle/sim/state_fields.h"

namespace sim {

namespace {

// These names begin the record labels and the column names, and kind_of_label matches labels
// against them. Renaming one changes column_names, so digests pinned earlier are then reported as
// having a different field list.
std::string_view kind_name(record_kind kind) {
    switch (kind) {
        case record_kind::soldier: return "soldier";
        case record_kind::division: return "division";
        case record_kind::division_stats: return "division stats";
        case record_kind::target_grid: return "target grid";
        case record_kind::contact_grid: return "contact grid";
        case record_kind::battle: return "battle";
        case record_kind::orders: return "orders";
    }
    return "record";
}

// Soldiers, divisions and their stats are numbered; the other records are one of a kind.
std::string record_label(record_kind kind, int index) {
    std::string label(kind_name(kind));
    const bool numbered = kind == record_kind::soldier || kind == record_kind::division ||
                          kind == record_kind::division_stats;
    if (numbered) {
        label += ' ';
        label += std::to_string(index);
    }
    return label;
}

std::string text(int v) { return std::to_string(v); }
std::string text(bool v) { return v ? "true" : "false"; }
// The shortest text that reads back as the same float.
std::string text(float v) {
    std::array<char, 32> buffer{};
    // Given no format or precision, to_chars writes at most about 15 characters for a float, as in
    // "-1.17549435e-38", so the 32-byte buffer cannot overflow. It adds no terminating zero, hence
    // the string is built from the returned end pointer.
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v).ptr;
    return std::string(buffer.data(), end);
}
std::string text(vec3 v) {
    std::string texto = text(v.x);
    texto += ' ';
    texto += text(v.y);
    texto += ' ';
    texto += text(v.z);
    return texto;
}

struct entry {
    std::string key;  // record and field
    std::string value;
};

// Values joined by spaces. Built by appending: g++ 12 warns falsely on chains of
// string concatenations.
class joined {
public:
    joined& operator<<(std::string_view pieza) {
        if (!texto_.empty()) texto_ += ' ';
        texto_ += pieza;
        return *this;
    }
    // Moves the text out, so call it once, after the last piece has been appended.
    std::string take() { return std::move(texto_); }

private:
    std::string texto_;
};

std::string bracketed(std::initializer_list<int> valores) {
    std::string texto = "(";
    for (int v : valores) {
        // The opening bracket already counts as one character, so a size above 1 means a value has
        // been written: {3, 5} gives "(3,5)".
        if (texto.size() > 1) texto += ',';
        texto += text(v);
    }
    texto += ')';
    return texto;
}

// Writes each field as an entry.
class dump_writer {
public:
    explicit dump_writer(std::vector<entry>& out) : out_(out) {}
    void count(int) {}
    void record(record_kind kind, int index) { label_ = record_label(kind, index); }
    // The coordinates go into the key and the occupants into the value. A cell occupied in just
    // one of two battles therefore shows up in first_difference as a key mismatch, not as a
    // changed value.
    void cell(int x, int z, std::span<const int> ocupantes) {
        joined campo;
        campo << "cell" << text(x) << text(z);
        joined codigos;
        for (int o : ocupantes) codigos << text(o);
        put(campo.take(), codigos.take());
    }
    // Takes the plain values; the text overload is picked by the exact type, so a bool prints as
    // "true" rather than 1. The non-template overloads below win for tables, lists and spans. A
    // field of a new type needs either a text overload or an overload here.
    template <class T>
    void operator()(std::string_view name, const T& v) {
        put(std::string(name), text(v));
    }
    // The side length comes first, then the n by n slots row by row.
    void operator()(std::string_view name, const soldados::tablahuella& t) {
        joined slots;
        slots << text(t.n);
        for (int f = 0; f < t.n; ++f) {
            for (int c = 0; c < t.n; ++c) slots << text(t.at(f, c));
        }
        put(std::string(name), slots.take());
    }
    // An empty list still produces an entry, with an empty value, so the entries after it keep
    // their positions.
    void operator()(std::string_view name, const std::vector<soldados::casilla>& libres) {
        joined lista;
        for (const soldados::casilla& c : libres) lista << bracketed({c.fila, c.columna});
        put(std::string(name), lista.take());
    }
    void operator()(std::string_view name, const std::vector<soldados::muertoobjetivo>& muertos) {
        joined lista;
        for (const soldados::muertoobjetivo& m : muertos) {
            lista << bracketed({m.division, m.muerto, m.cercano});
        }
        put(std::string(name), lista.take());
    }
    void operator()(std::string_view name, std::span<const int> valores) {
        joined lista;
        for (int v : valores) lista << text(v);
        put(std::string(name), lista.take());
    }

private:
    // Relies on record() having set label_ first: label "soldier 12" and field "vida" make the key
    // "soldier 12 vida".
    void put(const std::string& field, std::string value) {
        joined clave;
        clave << label_ << field;
        out_.push_back({clave.take(), std::move(value)});
    }
    std::vector<entry>& out_;
    std::string label_;
};

std::vector<entry> entries_of(const soldados& batalla) {
    std::vector<entry> entradas;
    dump_writer writer(entradas);
    visit_state(writer, batalla, true);
    return entradas;
}

constexpr std::uint64_t fnv_offset = 14695981039346656037ull;
constexpr std::uint64_t fnv_prime = 1099511628211ull;

// Takes the word's bytes from lowest to highest by shifting, so the hash does not depend on the
// machine's byte order. The XOR comes before the multiplication, as in FNV-1a, and the product
// wraps at 64 bits by design.
void fnv_add(std::uint64_t& h, std::uint32_t palabra) {
    for (int b = 0; b < 4; ++b) {
        h ^= (palabra >> (8 * b)) & 0xffu;
        h *= fnv_prime;
    }
}

// XORs the four 16-bit quarters so that all 64 bits affect the result: 0x0001000200040008 folds to
// 1 ^ 2 ^ 4 ^ 8 = 0x000f.
std::uint16_t folded16(std::uint64_t h) {
    return static_cast<std::uint16_t>(h ^ (h >> 16) ^ (h >> 32) ^ (h >> 48));
}

std::uint32_t folded32(std::uint64_t h) { return static_cast<std::uint32_t>(h ^ (h >> 32)); }

// Gathers the digests; fields of a kind come in a fixed order, so a record's n-th field
// finds its column by its place without looking the name up.
class digest_sink {
public:
    explicit digest_sink(state_digest& d) : d_(d), acumulado_(d.column_names.size(), fnv_offset) {}
    // Counts are not hashed here: the division count arrives while the last soldier's record is
    // still open and would be mixed into it. The digest gets its counts from contar instead.
    void count(int) {}
    // The walk sends no end-of-record call, so the start of a record closes the one before it, and
    // finish() closes the last.
    void record(record_kind kind, int) {
        finish_record();
        abierto_ = true;
        registro_ = fnv_offset;
        tipo_ = static_cast<std::size_t>(kind);
        lugar_ = 0;
        contar(kind);
    }
    // The first record of a kind looks up each name and stores its column; later records reuse it
    // by place, so soldier 1's third field takes columnas[2] as found for soldier 0. This needs
    // identical field sequences in all records of a kind. Grids, battle and orders may repeat
    // fields a varying number of times, but each has a single record per digest.
    void field(std::string_view name) {
        std::vector<int>& columnas = columnas_por_lugar_[tipo_];
        if (lugar_ >= columnas.size()) columnas.push_back(column_for(name));
        columna_ = static_cast<std::size_t>(columnas[lugar_++]);
    }
    // Needs a preceding field() call to have chosen columna_. The column hash runs on across
    // records, so two soldiers swapping values changes it too.
    void word(std::uint32_t palabra) {
        fnv_add(registro_, palabra);
        fnv_add(acumulado_[columna_], palabra);
    }
    void finish() {
        finish_record();
        d_.columns.clear();
        // Same order as column_names, one value per name. A column that received no words still
        // gets an entry, made from the starting offset.
        for (std::uint64_t h : acumulado_) d_.columns.push_back(folded32(h));
    }

private:
    void contar(record_kind kind) {
        if (kind == record_kind::soldier) ++d_.soldiers;
        if (kind == record_kind::division) ++d_.divisions;
        if (kind == record_kind::division_stats) ++d_.division_stats;
    }
    // The flag keeps the first record() call from storing a digest for a record that never began.
    void finish_record() {
        if (abierto_) d_.records.push_back(folded16(registro_));
        abierto_ = false;
    }
    // A repeated field (the waiting orders', the cells) shares its column.
    int column_for(std::string_view name) const {
        std::string nombre(kind_name(static_cast<record_kind>(tipo_)));
        nombre += ' ';
        nombre += name;
        for (std::size_t c = 0; c < d_.column_names.size(); ++c) {
            if (d_.column_names[c] == nombre) return static_cast<int>(c);
        }
        return 0;  // the names come from the same list: never reached
    }

    state_digest& d_;
    // One slot per record_kind enumerator, indexed by its value; a new kind needs a larger array.
    std::array<std::vector<int>, 7> columnas_por_lugar_;  // by record kind
    std::vector<std::uint64_t> acumulado_;
    std::uint64_t registro_ = fnv_offset;
    bool abierto_ = false;
    std::size_t tipo_ = 0;
    std::size_t lugar_ = 0;
    std::size_t columna_ = 0;
};

// Every field name of every record kind, kind by kind in the list's order, whatever the
// state holds (a battle without waiting orders still has their columns).
class column_namer {
public:
    explicit column_namer(std::vector<std::string>& names) : names_(names) {}
    void kind(record_kind k) { kind_ = k; }
    void cell(int, int, std::span<const int>) { add("cell"); }
    template <class T>
    void operator()(std::string_view name, const T&) {
        add(name);
    }

private:
    void add(std::string_view name) {
        std::string nombre(kind_name(kind_));
        nombre += ' ';
        nombre += name;
        for (const std::string& n : names_) {
            // A field visited repeatedly, such as "especialescant" in the battle record, keeps one
            // column at the place of its first appearance.
            if (n == nombre) return;
        }
        names_.push_back(std::move(nombre));
    }
    std::vector<std::string>& names_;
    record_kind kind_ = record_kind::soldier;
};

// Runs the field visitors on default-built objects, since only the names matter. The grid and
// order names are written out by hand because walking empty grids or an empty queue would not
// produce them all. A field added directly to visit_contact_grid or visit_waiting_orders must be
// added here too, or column_for will not know it.
std::vector<std::string> column_names(const soldados& batalla) {
    std::vector<std::string> nombres;
    column_namer n(nombres);
    n.kind(record_kind::soldier);
    visit_soldier_fields(n, batalla, soldados::soldado{});
    n.kind(record_kind::division);
    visit_division_fields(n, soldados::tipo_division{});
    n.kind(record_kind::division_stats);
    visit_stats_fields(n, soldados::soldadofijo{});
    n.kind(record_kind::target_grid);
    n.cell(0, 0, {});
    n.kind(record_kind::contact_grid);
    n.cell(0, 0, {});
    n("contadorbufferposiciones2", 0);
    n.kind(record_kind::battle);
    visit_battle_fields(n, batalla);
    n.kind(record_kind::orders);
    n("waiting", 0);
    visit_order_fields(n, soldados::tipo_mover{});
    n("proxaccion", 0.0f);
    return nombres;
}

// The record at place `r` of a digest's list.
std::string record_at(const state_digest& d, std::size_t r) {
    const int i = static_cast<int>(r);
    if (i < d.soldiers) return record_label(record_kind::soldier, i);
    if (i < d.soldiers + d.divisions) return record_label(record_kind::division, i - d.soldiers);
    const int stats_end = d.soldiers + d.divisions + d.division_stats;
    if (i < stats_end) {
        return record_label(record_kind::division_stats, i - d.soldiers - d.divisions);
    }
    constexpr std::array<record_kind, 4> unicos{record_kind::target_grid, record_kind::contact_grid,
                                                record_kind::battle, record_kind::orders};
    const std::size_t k = static_cast<std::size_t>(i - stats_end);
    return k < unicos.size() ? record_label(unicos[k], 0) : "record " + std::to_string(i);
}

// Drops the number from a label, "soldier 12" becoming "soldier". Division stats are tried before
// divisions because "division stats 3" also starts with "division".
std::string kind_of_label(const std::string& label) {
    for (record_kind k : {record_kind::division_stats, record_kind::soldier, record_kind::division,
                          record_kind::target_grid, record_kind::contact_grid, record_kind::battle,
                          record_kind::orders}) {
        const std::string_view nombre = kind_name(k);
        if (label.compare(0, nombre.size(), nombre) == 0) return std::string(nombre);
    }
    return label;
}

// Both digests must have equal column_names, since columns are compared by index;
// describe_difference checks this first. The result is in column order, joined as "fila, vida".
std::string differing_fields(const state_digest& pinned, const state_digest& now,
                             const std::string& kind) {
    std::string campos;
    for (std::size_t c = 0; c < now.columns.size(); ++c) {
        const std::string& nombre = now.column_names[c];
        if (nombre.compare(0, kind.size() + 1, kind + " ") != 0) continue;
        if (pinned.columns[c] == now.columns[c]) continue;
        campos += (campos.empty() ? "" : ", ") + nombre.substr(kind.size() + 1);
    }
    return campos;
}

}  // namespace

std::vector<std::string> state_dump(const soldados& batalla) {
    std::vector<std::string> lineas;
    for (const entry& e : entries_of(batalla)) lineas.push_back(e.key + " " + e.value);
    return lineas;
}

std::string first_difference(const soldados& a, const soldados& b) {
    const std::vector<entry> ea = entries_of(a);
    const std::vector<entry> eb = entries_of(b);
    for (std::size_t k = 0; k < ea.size() && k < eb.size(); ++k) {
        // From the first key mismatch on, equal positions no longer mean the same field, so the
        // comparison stops here.
        if (ea[k].key != eb[k].key) return "a has " + ea[k].key + ", b has " + eb[k].key;
        if (ea[k].value != eb[k].value) {
            return ea[k].key + ": " + ea[k].value + " / " + eb[k].value;
        }
    }
    if (ea.size() != eb.size()) {
        return "a has " + std::to_string(ea.size()) + " fields, b " + std::to_string(eb.size());
    }
    return {};
}

state_digest digest_of(const soldados& batalla) {
    state_digest d;
    // Must come before the sink is built, which sizes its column hashes from this list.
    d.column_names = column_names(batalla);
    digest_sink sink(d);
    field_words<digest_sink> palabras(sink);
    visit_state(palabras, batalla, true);
    sink.finish();
    return d;
}

std::string describe_difference(const state_digest& pinned, const state_digest& now) {
    if (pinned == now) return {};
    if (pinned.column_names != now.column_names) {
        return "the list of state fields differs from the pinned one";
    }
    // record_at reads a place using the counts in `now`, so it names the right record for both
    // digests only when their layouts agree.
    if (pinned.records.size() != now.records.size() || pinned.soldiers != now.soldiers ||
        pinned.divisions != now.divisions) {
        return "the battle has " + std::to_string(now.soldiers) + " soldiers and " +
               std::to_string(now.divisions) + " divisions, pinned " +
               std::to_string(pinned.soldiers) + " and " + std::to_string(pinned.divisions);
    }
    std::size_t r = 0;
    while (r < now.records.size() && pinned.records[r] == now.records[r]) ++r;
    // Possible because records fold to 16 bits: a change can leave its record's value equal while
    // the 32-bit column still shows it.
    if (r == now.records.size()) {
        return "no record's digest differs; fields that differ: " +
               differing_fields(pinned, now, "soldier") + " " +
               differing_fields(pinned, now, "division");
    }
    const std::string registro = record_at(now, r);
    const std::string campos = differing_fields(pinned, now, kind_of_label(registro));
    const std::size_t coma = campos.find(',');
    // Splits at the first comma: "fila, vida" gives "fila" here and "vida" for the remark below.
    // Without a comma, find returns npos and substr takes the whole text.
    const std::string primero = campos.substr(0, coma);
    std::string texto = "first differing record: " + registro;
    // Empty when no column of the kind differs, as when a column's fold happens to collide; then
    // just the record is named.
    if (!primero.empty()) {
        texto += "; first differing field: " + primero;
        if (coma != std::string::npos) texto += " (" + campos.substr(coma + 2) + " differ too)";
    }
    return texto;
}

}  // namespace sim
