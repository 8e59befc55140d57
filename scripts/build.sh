#!/usr/bin/env bash
# build.sh FLAVOUR [targets...]: configure and build one flavour (normal or sanitize) in build/FLAVOUR.
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-normal}; shift || true
dir=build/$flavour
# Light debug info keeps compile and link times down. The sanitizer flavour builds unoptimised: it
# compiles about a fifth faster than at -O1, which outweighs its tests running a few seconds longer.
if [ "$flavour" = sanitize ]; then
  args=(-G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1" -DMX_SANITIZE=ON -DMX_BUILD_BENCH=OFF)
else
  args=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
fi
[ -f "$dir/build.ninja" ] || cmake -S . -B "$dir" "${args[@]}" >/dev/null
jobs=$(nproc)
if [ $# -gt 0 ]; then cmake --build "$dir" -j "$jobs" --target "$@"; else cmake --build "$dir" -j "$jobs"; fi
