/*
 * Turns the measurements a TMedianReporter kept into two printed tables: every benchmark's
 * milliseconds and counters, then the goals. Goals builds most goals from the benchmark names
 * present, keyed on the baseline's kind, while the import and start-up goals are always listed.
 * Read takes one number of a named measurement per TMetric. PrintBenchTable divides ours by the
 * baseline, optionally by a second ratio, and checks the result against the limit. A number that
 * cannot be read becomes NaN, shown as "-" and judged "not measured".
 */
#include "bench/TBenchTable.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

namespace {

// Which number of a measurement a goal reads.
enum class TMetric {
    Ms,
    FirstMs,
    ScreenMs,
    LastMs,
    FirstRowMs,
    StopMs,
    RowsPerSecond,
    MegaBytes,
    MegaBytesAfterTen
};

// One row of the goals table: ours is read by metric and compared with limit, directly when
// baseline is empty, otherwise as ours over baseline; atMost makes the limit a ceiling, and false
// makes it a floor.
struct TGoal {
    std::string what;
    std::string ours;
    TMetric metric;
    std::string baseline;  // empty: the limit is absolute
    bool atMost;
    double limit;
    TMetric baselineMetric = TMetric::Ms;
    // When set, the ratio is judged over the ratio of these two (ours by metric, the baseline
    // by baselineMetric): a lookup against another that does the same work its own way.
    std::string versusOurs = {};
    std::string versusBaseline = {};
    // When set, also met when ours is at most this many milliseconds above the baseline: a
    // lookup so small that a fixed cost decides its ratio.
    double orWithinMs = 0;
};

// Empty when the benchmark was not measured or lacks the counter the metric needs.
std::optional<double> Read(const TMeasurements &measurements, const std::string &name,
                           TMetric metric) {
    const auto found = measurements.find(name);
    if (found == measurements.end()) return std::nullopt;
    const TMeasured &m = found->second;
    const auto counter = [&m](const char *key) -> std::optional<double> {
        const auto it = m.counters.find(key);
        return it == m.counters.end() ? std::nullopt : std::optional<double>(it->second);
    };
    switch (metric) {
        case TMetric::Ms:
            return m.ms;
        case TMetric::FirstMs:
            return counter("first_ms");
        case TMetric::ScreenMs:
            return counter("screen_ms");
        case TMetric::LastMs:
            return counter("last_ms");
        case TMetric::FirstRowMs:
            return counter("first_row_ms");
        case TMetric::StopMs:
            return counter("stop_ms");
        // Derived from the rows counter over the median time: 50,000 rows in 250 ms gives 200,000
        // rows/s; a time of zero or less gives nothing rather than a division by it.
        case TMetric::RowsPerSecond: {
            const auto rows = counter("rows");
            if (!rows || m.ms <= 0) return std::nullopt;
            return *rows * 1000.0 / m.ms;
        }
        case TMetric::MegaBytes:
            return counter("MB");
        case TMetric::MegaBytesAfterTen:
            return counter("MB10");
    }
    return std::nullopt;
}

std::string Format(double value) {
    char text[32];
    // Fewer decimals as values grow: 0.01234 prints "0.0123", 42.37 prints "42.4", and 1234.6
    // prints "1235".
    std::snprintf(text, sizeof text, value >= 1000 ? "%.0f" : value >= 10 ? "%.1f" : "%.3g", value);
    return text;
}

// The names of one kind, "kind/rest", with "kind/" cut off.
std::vector<std::string> RestsOf(const TMeasurements &measurements, const std::string &kind) {
    std::vector<std::string> rests;
    const std::string prefix = kind + "/";
    for (const auto &[name, measured] : measurements) {
        // A prefix test; the slash in prefix keeps "plain" from also taking "plain-pattern/..."
        // names.
        if (name.rfind(prefix, 0) == 0) rests.push_back(name.substr(prefix.size()));
    }
    return rests;
}

std::vector<TGoal> Goals(const TMeasurements &measurements) {
    std::vector<TGoal> goals;
    // A lookup against its plainest way: at most half as slow again, or a tenth of a
    // millisecond slower.
    const auto versusPlainest = [&goals](const std::string &what, const std::string &ours,
                                         TMetric metric, const std::string &plainest) {
        // Ratio limit 1.5 with orWithinMs 0.1; the plainest way is read by its median time,
        // whatever metric ours uses.
        goals.push_back({what + " vs plainest way",
                         ours,
                         metric,
                         plainest,
                         true,
                         1.5,
                         TMetric::Ms,
                         {},
                         {},
                         0.1});
    };
    // Keyed on the plain names, so a goal exists only when the plainest way was measured; if ours
    // is missing, the goal shows as not measured.
    for (const std::string &rest : RestsOf(measurements, "plain")) {
        goals.push_back(
            {"first top-level node " + rest, "lookup/" + rest, TMetric::FirstMs, "", true, 1.0});
        versusPlainest("standard lookup " + rest, "lookup/" + rest, TMetric::LastMs,
                       "plain/" + rest);
    }
    for (const std::string &rest : RestsOf(measurements, "plain-pattern")) {
        versusPlainest("pattern lookup " + rest, "pattern/" + rest, TMetric::Ms,
                       "plain-pattern/" + rest);
    }
    for (const std::string &rest : RestsOf(measurements, "plain-phrase")) {
        versusPlainest("phrase lookup " + rest, "phrase/" + rest, TMetric::Ms,
                       "plain-phrase/" + rest);
    }
    for (const std::string &rest : RestsOf(measurements, "accents")) {
        // The accent ratio is judged relative to the standard ratio: accents 3 ms over
        // plain-accents 2 ms is 1.5, lookup2 2.4 ms over plain2 2 ms is 1.2, so judged is 1.5 /
        // 1.2 = 1.25, which meets 1.5.
        goals.push_back({"ignoring accents " + rest + " vs standard, per plainest",
                         "accents/" + rest, TMetric::LastMs, "plain-accents/" + rest, true, 1.5,
                         TMetric::Ms, "lookup2/" + rest, "plain2/" + rest});
    }
    // The raw queries (like/, join/) only return rows: they stay in the medians as information,
    // while the lookups are judged against the plainest way of building the same trees.
    for (const std::string &rest : RestsOf(measurements, "pattern")) {
        goals.push_back({"first screen of pattern lookup " + rest + ", ms", "pattern/" + rest,
                         TMetric::ScreenMs, "", true, 50});
    }
    // Pushed whether or not import/freedict ran; atMost false makes 100,000 records/s a minimum.
    goals.push_back({"import freedict, records/s", "import/freedict", TMetric::RowsPerSecond, "",
                     false, 100000});
    for (const std::string &rest : RestsOf(measurements, "bulk-insert")) {
        goals.push_back({"import " + rest + " vs raw bulk insert", "import/" + rest, TMetric::Ms,
                         "bulk-insert/" + rest, true, 1.2});
    }
    goals.push_back(
        {"start-up to window shown, ms", "startup/freedict", TMetric::Ms, "", true, 300});
    for (const std::string &rest : RestsOf(measurements, "memory")) {
        goals.push_back({"memory after lookup " + rest + ", MB", "memory/" + rest,
                         TMetric::MegaBytes, "", true, 60});
    }
    // A frame at 60 Hz.
    for (const std::string &rest : RestsOf(measurements, "window")) {
        goals.push_back({"first row painted " + rest + ", ms", "window/" + rest,
                         TMetric::FirstRowMs, "", true, 16});
    }
    for (const char *kind : {"window", "window-pattern"}) {
        for (const std::string &rest : RestsOf(measurements, kind)) {
            goals.push_back({"Esc to stop painted " + rest + ", ms", std::string(kind) + "/" + rest,
                             TMetric::StopMs, "", true, 16});
        }
    }
    for (const std::string &rest : RestsOf(measurements, "memory-flat")) {
        // Both numbers come from the same benchmark, its MB counter over its MB10 counter: memory
        // may grow by at most 5% after the first ten lookups.
        goals.push_back({"memory after all lookups " + rest + " vs after 10", "memory-flat/" + rest,
                         TMetric::MegaBytes, "memory-flat/" + rest, true, 1.05,
                         TMetric::MegaBytesAfterTen});
    }
    for (const std::string &rest : RestsOf(measurements, "window-memory")) {
        goals.push_back({"window showing " + rest + ", peak MB", "window-memory/" + rest,
                         TMetric::MegaBytes, "", true, 100});
    }
    return goals;
}

std::string CountersText(const TMeasured &measured) {
    std::string text;
    for (const auto &[name, value] : measured.counters) {
        if (!text.empty()) text += "  ";
        text += name + "=" + Format(value);
    }
    return text;
}

}  // namespace

void PrintBenchTable(const TMeasurements &measurements, std::ostream &out) {
    char line[256];
    out << "\nMedians\n";
    std::snprintf(line, sizeof line, "%-32s %12s  %s\n", "benchmark", "ms", "counters");
    out << line;
    for (const auto &[name, measured] : measurements) {
        const auto rate = Read(measurements, name, TMetric::RowsPerSecond);
        std::string counters = CountersText(measured);
        // The derived rate is only added for import and bulk-insert rows, although Read can give
        // one for any benchmark with a rows counter.
        if (rate && (name.rfind("import/", 0) == 0 || name.rfind("bulk-insert/", 0) == 0)) {
            counters += "  rows/s=" + Format(*rate);
        }
        std::snprintf(line, sizeof line, "%-32s %12s  %s\n", name.c_str(),
                      Format(measured.ms).c_str(), counters.c_str());
        out << line;
    }

    out << "\nGoals\n";
    std::snprintf(line, sizeof line, "%-48s %10s %10s %8s %9s  %s\n", "goal", "ours", "baseline",
                  "ratio", "goal", "result");
    out << line;
    for (const TGoal &goal : Goals(measurements)) {
        // NaN stands for a number that was not measured.
        const double missing = std::numeric_limits<double>::quiet_NaN();
        // Whether the goal is a ratio is decided by the baseline's name alone; base stays NaN for
        // absolute goals.
        const bool ratio = !goal.baseline.empty();
        const double ours = Read(measurements, goal.ours, goal.metric).value_or(missing);
        const double base =
            ratio ? Read(measurements, goal.baseline, goal.baselineMetric).value_or(missing)
                  : missing;
        // A NaN on either side makes judged NaN, and a zero base makes it infinite, so both reach
        // "not measured" below.
        double judged = ratio ? ours / base : ours;
        // A NaN in either versus measurement fails versus > 0, so it also ends as missing.
        if (!goal.versusOurs.empty()) {
            const double versus =
                Read(measurements, goal.versusOurs, goal.metric).value_or(missing) /
                Read(measurements, goal.versusBaseline, goal.baselineMetric).value_or(missing);
            // A lookup that found nothing has no last node to time.
            judged = versus > 0 ? judged / versus : missing;
        }
        std::string result = "not measured";
        // Infinity from dividing by a zero baseline is treated like a missing number.
        if (!std::isnan(judged) && !std::isinf(judged)) {
            const bool met = goal.atMost ? judged <= goal.limit : judged >= goal.limit;
            result = met ? "met" : "MISSED";
            if (goal.orWithinMs > 0) {
                // Says which of the two rules judged.
                const std::string within = "+" + Format(goal.orWithinMs) + " ms";
                // The second rule compares raw milliseconds: ours 0.2 ms against a baseline of
                // 0.12 ms is a ratio of 1.67 and misses 1.5, but 0.2 <= 0.12 + 0.1, so the result
                // is "met by +0.1 ms".
                if (met) {
                    result = "met by ratio";
                } else if (ours <= base + goal.orWithinMs) {
                    result = "met by " + within;
                } else {
                    result = "MISSED by ratio and " + within;
                }
            }
        }
        // Shared by the ours, baseline and ratio columns, so any NaN or infinite value prints "-"
        // instead of "nan" or "inf".
        const auto text = [](double value, const char *unit = "") {
            return std::isnan(value) || std::isinf(value) ? std::string("-") : Format(value) + unit;
        };
        const std::string oursText = text(ours);
        const std::string baseText = text(base);
        const std::string ratioText = ratio ? text(judged, "x") : "-";
        // The "x" marks a ratio limit; absolute limits are in the unit the goal's text names.
        const std::string limit =
            std::string(goal.atMost ? "<= " : ">= ") + Format(goal.limit) + (ratio ? "x" : "");
        std::snprintf(line, sizeof line, "%-48s %10s %10s %8s %9s  %s\n", goal.what.c_str(),
                      oursText.c_str(), baseText.c_str(), ratioText.c_str(), limit.c_str(),
                      result.c_str());
        out << line;
    }
}
