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

# The unit tests once more under AddressSanitizer and UndefinedBehaviorSanitizer, so memory
# faults and undefined behaviour fail the run; only what the unit tests need is built.
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORMGARD_BENCH=OFF \
      "-DCMAKE_CXX_FLAGS=$sanitizers -fno-omit-frame-pointer" "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" \
      "-DCMAKE_EXE_LINKER_FLAGS=$sanitizers"
cmake --build build/sanitize -j "$jobs" --target unit_tests
sanitize_status=0
SDL_AUDIODRIVER=dummy ctest --test-dir build/sanitize --output-on-failure -j "$jobs" -L unit \
  || sanitize_status=$?

test_status=0
ctest --test-dir build/test --output-on-failure -j "$jobs" || test_status=$?
if ((sim_status || sanitize_status || test_status)); then exit 1; fi
