#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/test -j "$jobs"

# The battle is a lockstep simulation: a second build with the other compiler and no
# optimisation must reproduce the pinned state hashes of the optimised g++ build.
cmake -S . -B build/sim-clang -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_CXX_COMPILER=clang++ -DORMGARD_SIM_ONLY=ON
cmake --build build/sim-clang -j "$jobs"
sim_status=0
ctest --test-dir build/sim-clang --output-on-failure -j "$jobs" || sim_status=$?

ctest --test-dir build/test --output-on-failure -j "$jobs"
exit "$sim_status"
