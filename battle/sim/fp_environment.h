#pragma once

// The floating-point environment the battle computes in: rounding to nearest, subnormal
// numbers kept (no flush-to-zero, none read as zero). Audio and GL drivers share the
// process and have been known to change it; peers in another environment compute other
// bits and fall out of step.
namespace sim {

// The environment is the default one, judged by what the arithmetic gives (so a mode set
// in the vector unit alone is seen too) and by the C library's rounding mode.
bool default_fp_environment();

// Debug and test builds check the environment at every tick and stop the process when it
// is not the default one; other builds do not check.
bool fp_environment_checked_each_tick();
void check_fp_environment();

}  // namespace sim
