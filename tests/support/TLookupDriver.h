#pragma once
#include <QStringList>

#include "engine/UDictionary.h"
#include "engine/ULookup.h"
#include "tests/support/TRecordingUserInterface.h"
#include "tests/support/TTestDictionary.h"
#include "tests/support/TestWait.h"

// The engine with a test dictionary open, running real lookups on its workers.
class TLookupDriver {
public:
    explicit TLookupDriver(TTestDictionary &dict);

    // Starts a search and returns when both workers and their end handlers have run.
    void Search(const QString &text);
    // Processes events until no worker runs; a lookup still running after a minute fails the
    // test instead of hanging it.
    void WaitForSearch();

    TLookup &Lookup() { return engine.Lookup(); }
    TResultTreeModel &Terms() { return engine.Lookup().TermTree(); }
    TResultTreeModel &Phrases() { return engine.Lookup().PhraseTree(); }

    TRecordingUserInterface ui;
    TDictionary engine{ui, QStringLiteral("/opt/tolvan")};
};

// Every loaded node as its text, indented two spaces per level.
QStringList TreeLines(const TResultTreeModel &tree, const QModelIndex &parent = {});
// The texts of a node's children (of the top level for an invalid node).
QStringList ChildTexts(const TResultTreeModel &tree, const QModelIndex &parent = {});
