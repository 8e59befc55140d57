#pragma once
// The run every benchmark program starts with: the shipped data the bench was built with (unless
// MX_DATA_PATH already names a folder), then Google Benchmark's own run. False when an argument is
// not one of Google Benchmark's, which the caller turns into exit code 1.
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace mx::bench {

inline bool RunBenchmarks(int argc, char** argv) {
#ifdef MX_BENCH_SHIPPED_DATA_DIR
    setenv("MX_DATA_PATH", MX_BENCH_SHIPPED_DATA_DIR, 0);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return true;
}

}  // namespace mx::bench
