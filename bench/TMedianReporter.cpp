/*
 * Keeps each benchmark's median aggregate, or its only iteration, in milliseconds by function
 * name, then lets the console print all runs.
 */
#include "bench/TMedianReporter.h"

void TMedianReporter::ReportRuns(const std::vector<Run> &runs) {
    for (const Run &run : runs) {
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // With one repetition, no aggregates are reported, so the iteration stands in.
        const bool only = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        if (run.error_occurred || !(median || only)) continue;
        TMeasured &measured = measurements_[run.run_name.function_name];
        measured.ms =
            run.GetAdjustedRealTime() * 1000.0 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        for (const auto &[name, counter] : run.counters) measured.counters[name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
}
