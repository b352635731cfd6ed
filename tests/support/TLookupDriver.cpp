/*
 * Hands a test dictionary file to the engine and runs lookups to their end by processing events
 * until the engine stops searching. Two free functions flatten a result tree into text for
 * comparisons.
 */
#include "tests/support/TLookupDriver.h"

#include <gtest/gtest.h>

TLookupDriver::TLookupDriver(TTestDictionary &dict) {
    // The test's own connection is closed before the engine opens the same file.
    dict.CloseConnection();
    engine.SetDataSource(dict.Path());
    engine.OpenDictionary(false);
}

void TLookupDriver::Search(const QString &text) {
    engine.StartSearch(text);
    WaitForSearch();
}

void TLookupDriver::WaitForSearch() {
    if (!ProcessEventsUntil([this] { return !engine.IsSearching(); }, TestWaitMs)) {
        ADD_FAILURE() << "the lookup did not end";
    }
}

QStringList TreeLines(const TResultTreeModel &tree, const QModelIndex &parent) {
    QStringList lines;
    // Indent is two spaces per level below the parent. The recursion puts each node's children
    // right after it, depth first.
    const QString indent(2 * (tree.Level(parent) + 1), QLatin1Char(' '));
    for (int row = 0; row < tree.rowCount(parent); ++row) {
        const QModelIndex node = tree.index(row, 0, parent);
        lines << indent + tree.GetNodeText(node);
        lines << TreeLines(tree, node);
    }
    return lines;
}

QStringList ChildTexts(const TResultTreeModel &tree, const QModelIndex &parent) {
    QStringList texts;
    for (int row = 0; row < tree.rowCount(parent); ++row) {
        texts << tree.GetNodeText(tree.index(row, 0, parent));
    }
    return texts;
}
