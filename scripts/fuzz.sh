#!/usr/bin/env bash
# fuzz.sh [SECONDS] [TARGET...]: builds the fuzz targets with clang (libFuzzer, ASan, UBSan) in build/fuzz,
# runs each on its corpus in tests/fuzz/corpus/<target>/, then mutates from it for SECONDS in all
# (default 60, shared between the targets). A crash, a leak or a failed check stops with the input
# saved in build/fuzz/artifacts/; once the fault is fixed, copy that input into the target's corpus
# so every later run replays it. New inputs the mutation finds stay in build/fuzz/found/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}; shift || true
dir=build/fuzz
command -v clang++ >/dev/null || { echo "clang is missing (scripts/setup.sh installs it)" >&2; exit 1; }
args=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1"
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
if command -v ccache >/dev/null; then
  args+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=1
fi
command -v mold >/dev/null && args+=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=mold)
[ -f "$dir/build.ninja" ] || cmake -S tests/fuzz -B "$dir" "${args[@]}" >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(find tests/fuzz/corpus -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
fi
cmake --build "$dir" -j "${MX_JOBS:-$(nproc)}" --target fuzz_all
present=()
for t in "${targets[@]}"; do
  if [ -x "$dir/fuzz_$t" ]; then present+=("$t"); else echo "fuzz_$t: not built here (see the configure log)" >&2; fi
done
targets=("${present[@]}")

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Scratch files of the targets that write (stores sync every write) go to memory when the machine has it.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm/mx_fuzz_$$; else export TMPDIR=$PWD/$dir/tmp; fi
rm -rf "$TMPDIR" && mkdir -p "$TMPDIR" "$dir/artifacts"
trap 'rm -rf "$TMPDIR"' EXIT
each=$(( seconds / ${#targets[@]} )); [ "$each" -ge 1 ] || each=1
for t in "${targets[@]}"; do
  corpus=tests/fuzz/corpus/$t
  found=$dir/found/$t
  mkdir -p "$found"
  echo "== fuzz_$t: corpus ($(find "$corpus" -type f | wc -l) inputs), then ${each}s"
  # -runs=0 replays every corpus input once (regressions included) and mutates nothing.
  "$dir/fuzz_$t" -runs=0 -rss_limit_mb=2048 -artifact_prefix="$dir/artifacts/$t-" "$corpus" 2>"$dir/$t.log" ||
    { tail -40 "$dir/$t.log" >&2; echo "fuzz_$t failed on its corpus" >&2; exit 1; }
  "$dir/fuzz_$t" -max_total_time="$each" -rss_limit_mb=2048 -max_len=65536 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$dir/artifacts/$t-" "$found" "$corpus" 2>"$dir/$t.log" ||
    { tail -40 "$dir/$t.log" >&2; echo "fuzz_$t found a fault: input in $dir/artifacts/" >&2; exit 1; }
  grep -E "stat::number_of_executed_units|stat::new_units_added" "$dir/$t.log" | tr '\n' ' '; echo
done
