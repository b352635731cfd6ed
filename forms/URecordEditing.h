#pragma once
#include <QModelIndex>
#include <QString>
#include <functional>

#include "engine/UStoredPair.h"
#include "forms/UFormEdit.h"

class QWidget;
class TDictionary;
class TResultTreeModel;
class TUserInterface;

// What became of a change of a user dictionary row.
enum class TRowEditOutcome { Unchanged, Changed, Missing };

// The record editor's three uses: a new pair, a change of the pair behind a result-tree
// node, a change of a user dictionary row. Each holds the write guard for its whole run and
// keeps its dialog, with the user's input, through refused writes.
class TRecordEditing {
public:
    // How a dialog is shown; tests answer it without a user.
    using TDialogRun = std::function<TEditResult(TFormEdit &)>;

    TRecordEditing(TDictionary &engine, TUserInterface &ui, QWidget *parent);
    void SetDialogRun(TDialogRun run) { run_ = std::move(run); }
    // Told when a field of a side gets the focus in any of the dialogs, for its keyboard layout.
    void SetSideEntered(std::function<void(TLanguageSide)> entered) {
        sideEntered_ = std::move(entered);
    }
    // Told when a dialog's help button asks for its topic.
    void SetHelpRequested(std::function<void(int context)> requested) {
        helpRequested_ = std::move(requested);
    }

    // The new pair's ID; 0 when none was stored.
    qint64 NewRecord();
    // The last NewRecord was confirmed with OK at least once.
    bool NewRecordConfirmed() const { return newRecordConfirmed_; }
    // Changes the pair of a translation node (a level-1 node) and updates the node, unless
    // the tree changed meanwhile. The found term stays as it is; "Uložit" only reports.
    void EditTreeRecord(TResultTreeModel &tree, const QModelIndex &focused);
    TRowEditOutcome EditUserRecord(const TStoredPair &row);

private:
    TFormEdit *MakeDialog(const QString &caption);
    TEditResult Run(TFormEdit &dialog);
    // Stores the changed pair; false when the dialog should show again. missing: the pair
    // was deleted meanwhile, which was told.
    bool StoreChange(qint64 pairId, const TPairValues &pair, TPairTerms &terms, bool &missing);
    void Report(const TReportedEntry &loaded, const TFormEdit &dialog,
                const TReportedEntry &changed);

    TDictionary &engine_;
    TUserInterface &ui_;
    QWidget *parent_;
    TDialogRun run_;
    std::function<void(TLanguageSide)> sideEntered_;
    std::function<void(int)> helpRequested_;
    bool newRecordConfirmed_ = false;
};
