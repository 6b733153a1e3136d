#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the game (Release) and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DORMGARD_TESTS=OFF -DORMGARD_BENCH=OFF
cmake --build build/release --target ormgard
exec build/release/ormgard "$@"
