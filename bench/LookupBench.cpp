#include "bench/LookupBench.h"

#include <QElapsedTimer>
#include <functional>
#include <memory>

#include "bench/TBenchNames.h"
#include "bench/TOpenEngine.h"
#include "engine/UData.h"
#include "engine/UDatabase.h"
#include "engine/ULookup.h"
#include "engine/URecordStore.h"
#include "engine/USettings.h"
#include "engine/UTermLookup.h"

namespace {

// From StartSearch to the end of both workers; first_ms: to the first top-level node, screen_ms:
// to the first screen of top-level nodes (all of them when there are fewer), last_ms: to the
// last node of the term tree (the term worker's last find with its children). configure: settings
// other than the defaults.
void Lookup(benchmark::State &state, const QString &path, const QString &text, TSearchKind kind,
            const std::function<void(TSearchSettings &)> &configure = {}) {
    TOpenEngine open(path);
    if (!open.engine.IsDictionaryOpen()) return state.SkipWithError("dictionary did not open");
    TLookup &lookup = open.engine.Lookup();
    open.engine.Settings().Search().SetSearchKind(kind);
    if (configure) configure(open.engine.Settings().Search());
    // The first lookup of an engine also starts the worker threads, which open their collators
    // and prepare their statements; the lookups after it are measured.
    open.engine.StartSearch(text);
    open.WaitForSearch();
    QElapsedTimer clock;
    qint64 firstNs = -1;
    qint64 screenNs = -1;
    qint64 lastTopNs = -1;
    qint64 lastNs = -1;
    int topRows = 0;
    QObject::connect(&lookup.TermTree(), &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex &parent, int first, int last) {
                         lastNs = clock.nsecsElapsed();
                         if (parent.isValid()) return;
                         if (firstNs < 0) firstNs = lastNs;
                         lastTopNs = lastNs;
                         topRows += last - first + 1;
                         if (screenNs < 0 && topRows >= TTermLookup::FirstScreen) {
                             screenNs = lastNs;
                         }
                     });
    // Averaged over the iterations: a single lookup under a millisecond varies too much.
    double firstMsSum = 0;
    double screenMsSum = 0;
    double lastMsSum = 0;
    for (auto _ : state) {
        firstNs = screenNs = lastTopNs = lastNs = -1;
        topRows = 0;
        clock.start();
        open.engine.StartSearch(text);
        open.WaitForSearch();
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        firstMsSum += static_cast<double>(firstNs) / 1e6;
        screenMsSum += static_cast<double>(screenNs < 0 ? lastTopNs : screenNs) / 1e6;
        lastMsSum += static_cast<double>(lastNs) / 1e6;
    }
    state.counters["first_ms"] = benchmark::Counter(firstMsSum, benchmark::Counter::kAvgIterations);
    state.counters["screen_ms"] =
        benchmark::Counter(screenMsSum, benchmark::Counter::kAvgIterations);
    state.counters["last_ms"] = benchmark::Counter(lastMsSum, benchmark::Counter::kAvgIterations);
    state.counters["terms"] = lookup.TermTree().rowCount();
    state.counters["phrases"] = lookup.PhraseTree().rowCount();
}

// The phrase lookup of one word, on its own, to the end of the phrase worker.
void PhraseLookup(benchmark::State &state, const QString &path, const QString &word) {
    TOpenEngine open(path);
    if (!open.engine.IsDictionaryOpen()) return state.SkipWithError("dictionary did not open");
    const qint64 termId =
        TRecordStore(open.engine.GetConnection()).FindTerm(TTermTable::Term1, word);
    TLookup &lookup = open.engine.Lookup();
    lookup.StartPhraseLookup(termId);  // untimed, as for the term lookup
    open.WaitForSearch();
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        lookup.StartPhraseLookup(termId);
        open.WaitForSearch();
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["rows"] = lookup.PhraseTree().rowCount();
}

// Takes the finds of a term lookup run on the calling thread and only counts them.
class TCountingSink : public TTermLookupSink {
public:
    bool StopRequested() const override { return false; }
    void HandOver(std::vector<TFind> finds) override { count += finds.size(); }
    void Tint(const TTreeTint &) override {}
    void SetEffectiveText(const QString &) override {}
    void SetBusy(bool) override {}
    void ReportError(const QString &) override {}
    size_t count = 0;
};

// Both dictionaries are looked up from English, their first language.
constexpr std::uint32_t EnglishLocale = 1033;

// The term worker's body alone, on this thread, with no model: what a lookup costs before
// threads and trees.
void WorkerBody(benchmark::State &state, const QString &path, const QString &text) {
    TConnection connection;
    connection.Open(DatabaseUri(path, TOpenMode::ReadOnly));
    TWorkerCursors cursors(connection);
    TCountingSink sink;
    TSearchParams request;
    request.text = text;
    Bench::RunWarm(state, [&] {
        sink.count = 0;
        TTermLookup(cursors, sink).Execute(request, EnglishLocale);
    });
    state.counters["terms"] = static_cast<double>(sink.count);
}

void RegisterTimed(const std::string &name, Bench::TBody body) {
    benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State &state) { body(state); })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->MinTime(0.2)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

}  // namespace

void RegisterLookupBenchmarks(const TBenchDictionary &dictionary) {
    const QString path = dictionary.path;
    for (const QString &prefix : dictionary.prefixes) {
        Bench::Quick(Bench::Name("body", dictionary.label, prefix),
                     [=](benchmark::State &state) { WorkerBody(state, path, prefix); });
        RegisterTimed(
            Bench::Name("lookup", dictionary.label, prefix),
            [=](benchmark::State &state) { Lookup(state, path, prefix, TSearchKind::Beginning); });
    }
    // "accents" ignores accents, "lookup2" counts them in the text typed with its accents; both
    // are named by the text without them. Without the word root, as their plainest ways: a retry
    // with a shorter text would be another lookup.
    for (const auto &[plain, accented] : dictionary.accentPrefixes) {
        for (const bool ignore : {false, true}) {
            const QString text = ignore ? plain : accented;
            RegisterTimed(Bench::Name(ignore ? "accents" : "lookup2", dictionary.label, plain),
                          [=](benchmark::State &state) {
                              Lookup(state, path, text, TSearchKind::Beginning,
                                     [ignore](TSearchSettings &search) {
                                         search.SetDirection(TDirection::FromLang2);
                                         search.SetWordRoot(TWordRoot::Off);
                                         search.SetIgnoreDiacritics(ignore);
                                     });
                          });
        }
    }
    for (const QString &pattern : dictionary.patterns) {
        RegisterTimed(
            Bench::Name("pattern", dictionary.label, pattern),
            [=](benchmark::State &state) { Lookup(state, path, pattern, TSearchKind::Pattern); });
    }
    const QString word = dictionary.phraseWord;
    RegisterTimed(Bench::Name("phrase", dictionary.label, word),
                  [=](benchmark::State &state) { PhraseLookup(state, path, word); });
}
