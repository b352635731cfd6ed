#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <cstdio>

#include "bench/TOpenWindow.h"
#include "bench/TPaintWatch.h"
#include "engine/USearchWorker.h"

// The program's main window showing one lookup to its end, for a parent that measures this
// process's peak memory:
//   tolvan_bench_window DICTIONARY TEXT [--pattern]
// Once the term tree has been painted after the lookup's end, prints how many lines both trees show
// together and exits with 0; exits with 1 when the dictionary did not open or the lookup did not
// end.

namespace {

// A lookup of the 2,000,000-term file takes seconds; this much is a hang.
constexpr int TimeoutMs = 600000;

// The lines a tree view lays out: its top-level rows and the rows under expanded nodes.
qsizetype Lines(const QTreeView &tree) {
    qsizetype lines = 0;
    for (QModelIndex row = tree.model()->index(0, 0); row.isValid(); row = tree.indexBelow(row))
        ++lines;
    return lines;
}

}  // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: tolvan_bench_window DICTIONARY TEXT [--pattern]\n");
        return 1;
    }

    TOpenWindow open(arguments[1]);
    if (!open.IsOpen()) return 1;
    TFormDictionary &window = open.Window();
    TDictionary &engine = window.Engine();
    TResultPanels &panels = window.Panels();
    window.SearchController().SetSearchKind(arguments.contains(QStringLiteral("--pattern"))
                                                ? TSearchKind::Pattern
                                                : TSearchKind::Beginning);
    window.EditTerm().setText(arguments[2]);
    window.Commands().Start->trigger();
    if (!ProcessEventsUntil([&engine] { return !engine.IsSearching(); }, TimeoutMs)) return 1;

    QElapsedTimer clock;
    clock.start();
    TPaintWatch shown(*panels.TermTree().viewport(), clock);
    shown.Arm([] { return true; });
    // The last rows asked for a paint already; this one surely comes after the end.
    panels.TermTree().viewport()->update();
    if (!ProcessEventsUntil([&shown] { return shown.Painted(); }, TimeoutMs)) return 1;
    std::printf("%lld\n",
                static_cast<long long>(Lines(panels.TermTree()) + Lines(panels.PhraseTree())));
    return 0;
}
