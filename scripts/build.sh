#!/usr/bin/env bash
# build.sh FLAVOUR [targets...]: configure and build one flavour (normal or sanitize) in build/FLAVOUR.
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-normal}; shift || true
dir=build/$flavour
args=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
[ "$flavour" = sanitize ] && args+=(-DMX_SANITIZE=ON -DMX_BUILD_BENCH=OFF)
[ -f "$dir/build.ninja" ] || cmake -S . -B "$dir" "${args[@]}" >/dev/null
jobs=$(nproc)
if [ $# -gt 0 ]; then cmake --build "$dir" -j "$jobs" --target "$@"; else cmake --build "$dir" -j "$jobs"; fi
