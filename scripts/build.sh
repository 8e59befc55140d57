#!/usr/bin/env bash
# build.sh FLAVOUR [targets...]: configure and build one flavour (normal, sanitize or bench) in build/FLAVOUR.
# MX_JOBS sets the number of parallel jobs (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-normal}; shift || true
dir=build/$flavour
# The flavours are the presets of CMakePresets.json: normal, sanitize (ASan and UBSan at -O1: at -O0
# the sanitized main job ran twenty times slower than the normal one, and timed out on a loaded machine)
# and bench (fully optimised benchmarks, no tests).
case "$flavour" in
  normal|sanitize|bench) args=(--preset "$flavour") ;;
  *) echo "build.sh: unknown flavour \"$flavour\" (normal, sanitize or bench)" >&2; exit 2 ;;
esac
# MX_WERROR=ON or OFF overrides whether warnings in the project's own code are errors (on by default
# in the normal flavour; the test script sets it for the normal build).
[ -n "${MX_WERROR:-}" ] && args+=("-DMX_WARNINGS_AS_ERRORS=$MX_WERROR")
# ccache and mold when the machine has them: rebuilds and other checkouts of the tree reuse objects.
if command -v ccache >/dev/null; then
  args+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros}
fi
command -v mold >/dev/null && args+=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=mold -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=mold)
# A changed preset configures the folder again, so an old build folder takes its new settings.
presets=$(sha256sum CMakePresets.json | cut -d' ' -f1)
if [ ! -f "$dir/build.ninja" ] || [ -n "${MX_WERROR:-}" ] || [ "$(cat "$dir/.presets" 2>/dev/null)" != "$presets" ]; then
  cmake -S . "${args[@]}" >/dev/null
  echo "$presets" > "$dir/.presets"
fi
jobs=${MX_JOBS:-$(nproc)}
if [ $# -gt 0 ]; then cmake --build "$dir" -j "$jobs" --target "$@"; else cmake --build "$dir" -j "$jobs"; fi
