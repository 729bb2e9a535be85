// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
// The export's work without the disk: a whole day at the default time-lapse for demand control
// and with the fans held low and high, through the headless demo's handlers, and the CSV text.
#include "room/DayRun.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ExportedDay(benchmark::State& state) {
    const aeris::room::Scenario day = aeris::room::dayAtHome();
    const int timeLapse = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::string csv = aeris::room::csvOf(aeris::room::runComparison(day, timeLapse));
        benchmark::DoNotOptimize(csv.data());
    }
}
BENCHMARK(BM_ExportedDay)->Arg(60)->Arg(360)->Arg(1440)->Unit(benchmark::kMillisecond);

// The model alone, one step of a tick at the default time-lapse.
void BM_AirStep(benchmark::State& state) {
    aeris::room::Air air = aeris::room::outdoorAir();
    const aeris::room::Sources shower{4, 0, true, true};
    for (auto _ : state) {
        air = aeris::room::advanceAir(air, shower, 100.0, 36.0);
        benchmark::DoNotOptimize(air);
    }
}
BENCHMARK(BM_AirStep);

} // namespace

BENCHMARK_MAIN();
