// The benchmark program's entry: Google Benchmark's own, with the offscreen application ended before
// the program's exit handlers run.

#include <benchmark/benchmark.h>

#include "OffscreenApplication.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    mk::bench::EndApplication();
    return 0;
}
