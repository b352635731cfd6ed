#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <string>

// The median of one benchmark: its real time and its counters.
struct TMeasured {
    double ms = 0;
    std::map<std::string, double> counters;
};
using TMeasurements = std::map<std::string, TMeasured>;

// Shows Google Benchmark's own lines as they come and keeps each benchmark's median (or its
// only run) for the table printed at the end.
class TMedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override;
    const TMeasurements &Measurements() const { return measurements_; }

private:
    TMeasurements measurements_;
};
