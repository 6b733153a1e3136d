#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/test -j "$jobs"

ctest --test-dir build/test --output-on-failure -j "$jobs"
