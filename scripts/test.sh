#!/usr/bin/env bash
# Builds and runs every test twice: a normal build, then one with ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check_format.sh
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export MX_PERSISTENT_DATA_PATH=""   # tests make their own temporary folders
for flavour in normal sanitize; do
  echo "== $flavour build"
  # A warning in our own code fails the normal build; the sanitizer flavour only runs the tests.
  if [ "$flavour" = normal ]; then MX_WERROR=ON scripts/build.sh normal; else scripts/build.sh "$flavour"; fi
  (cd "build/$flavour" && ctest --output-on-failure -j "$(nproc)" --timeout 300)
done
echo "== fuzz targets: their corpora, then a minute of mutation in all"
scripts/fuzz.sh 60
