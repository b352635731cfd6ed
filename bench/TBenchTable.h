#pragma once
#include <ostream>

#include "bench/TMedianReporter.h"

// Prints every median, then each goal with the ratio it is judged by. A goal whose
// measurements are missing is shown as not measured.
void PrintBenchTable(const TMeasurements &measurements, std::ostream &out);
