#pragma once

// The animation state values a soldier's `estados` takes: the baked states below
// `estadosbase`, the transitions between them from there, `cantestados` in all. The
// drawing keeps one list per value.
namespace sim {

inline constexpr int estadosbase = 10;
inline constexpr int cantestados = 100;

}  // namespace sim
