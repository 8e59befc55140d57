#!/usr/bin/env bash
# build.sh FLAVOUR [targets...]: configure and build one flavour (normal or sanitize) in build/FLAVOUR.
# MX_JOBS sets the number of parallel jobs (default: the number of cores).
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
# ccache and mold when the machine has them: rebuilds and other checkouts of the tree reuse objects.
if command -v ccache >/dev/null; then
  args+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros}
fi
command -v mold >/dev/null && args+=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=mold -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=mold)
[ -f "$dir/build.ninja" ] || cmake -S . -B "$dir" "${args[@]}" >/dev/null
jobs=${MX_JOBS:-$(nproc)}
if [ $# -gt 0 ]; then cmake --build "$dir" -j "$jobs" --target "$@"; else cmake --build "$dir" -j "$jobs"; fi
