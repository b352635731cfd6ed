/*
 * Runs the record edit dialog for three paths: a new pair, the pair behind a result tree node and
 * a user dictionary row. Each path returns at once if no dictionary is open. It then holds the
 * engine's write guard while the dialog lives, builds the dialog with MakeDialog and repeats Run
 * until the user leaves or a write ends the edit. Run calls the dialog through run_ and saves its
 * auto-save-as-error choice after every pass. StoreChange turns the store's outcome into messages
 * and flags.
 */
#include "forms/URecordEditing.h"

#include <QPersistentModelIndex>
#include <memory>

#include "engine/UDatabaseError.h"
#include "engine/UDictionary.h"
#include "engine/UFaultyEntryReport.h"
#include "engine/ULanguagePair.h"
#include "engine/ULanguages.h"
#include "engine/UPairWrite.h"
#include "engine/UResultTreeModel.h"
#include "engine/USettings.h"
#include "engine/UWriteGuard.h"
#include "widgets/UFontProperties.h"

namespace {

const QString ChangeCaption = QStringLiteral("Upravit záznam");

// An article as a tree node keeps it.
constexpr int NodeArticleLength = 2;

}  // namespace

TRecordEditing::TRecordEditing(TDictionary &engine, TUserInterface &ui, QWidget *parent)
    : engine_(engine),
      ui_(ui),
      parent_(parent),
      run_([](TFormEdit &dialog) { return dialog.Run(); }) {}

TFormEdit *TRecordEditing::MakeDialog(const QString &caption) {
    const TLanguagePair &languages = engine_.Languages();
    // Parented to parent_ for placement, but owned by the callers' unique_ptr, which deletes it
    // when the edit ends.
    auto *dialog = new TFormEdit(languages.Lang1Id(), languages.Lang2Id(),
                                 engine_.Settings().AutoSaveAsError(), parent_);
    dialog->setWindowTitle(caption);
    const TStoredProperties &stored = engine_.Settings().Stored();
    dialog->SetFonts(FontFromProperties(stored.captionFont), FontFromProperties(stored.dataFont));
    // Only the callbacks that have been set are connected.
    if (sideEntered_) QObject::connect(dialog, &TFormEdit::sideEntered, sideEntered_);
    if (helpRequested_) QObject::connect(dialog, &TFormEdit::helpRequested, helpRequested_);
    return dialog;
}

TEditResult TRecordEditing::Run(TFormEdit &dialog) {
    const TEditResult result = run_(dialog);
    // Saved whatever the result, Cancel included.
    engine_.Settings().SetAutoSaveAsError(dialog.AutoSaveAsError());
    return result;
}

qint64 TRecordEditing::NewRecord() {
    // Reset first, so a closed dictionary or a dialog cancelled at once leaves it false.
    newRecordConfirmed_ = false;
    if (!engine_.IsDictionaryOpen()) return 0;
    const TWriteHold write(engine_.WriteGuard());
    const std::unique_ptr<TFormEdit> dialog(MakeDialog(QStringLiteral("Nový záznam")));
    dialog->ShowPairOnly();
    const QString caption = QStringLiteral("Nový výraz");
    // Each Ok tries one store. A duplicate or a database error shows a message and reopens the
    // dialog with the values typed. Only a stored pair (its id) or Cancel (0) ends the loop.
    while (Run(*dialog) == TEditResult::Ok) {
        // Set on any Ok, even when the write then fails.
        newRecordConfirmed_ = true;
        TRecordStore &store = engine_.RecordStore();
        try {
            const qint64 id = StoreNewPair(store, engine_.KeywordIndex(), dialog->Values());
            if (!store.LastWriteFailed()) return id;
            ui_.ShowMessage(QStringLiteral("Duplicitní výraz!"), caption, TMessageIcon::Error);
        } catch (const TDatabaseError &error) {
            ui_.ShowMessage(error.Message(), caption, TMessageIcon::Error);
        }
    }
    return 0;
}

bool TRecordEditing::StoreChange(qint64 pairId, const TPairValues &pair, TPairTerms &terms,
                                 bool &missing) {
    TRecordStore &store = engine_.RecordStore();
    missing = false;
    try {
        // True means the change was written. False without an exception means the store refused
        // it, or the pair is gone.
        if (StoreChangedPair(store, engine_.KeywordIndex(), pairId, pair, &terms)) return true;
    } catch (const TDatabaseError &error) {
        ui_.ShowMessage(error.Message(), QStringLiteral("Uložit"), TMessageIcon::Error);
        // False makes the callers reopen the dialog.
        return false;
    }
    // A refusal was told by the store; no refusal means the pair is gone.
    if (store.LastWriteFailed()) return false;
    missing = true;
    ui_.ShowMessage(MissingPairMessage(), ChangeCaption, TMessageIcon::Warning);
    // True with missing set: the edit ends, since nothing is left to save to.
    return true;
}

void TRecordEditing::Report(const TReportedEntry &loaded, const TFormEdit &dialog,
                            const TReportedEntry &changed) {
    TErrorReport report;
    report.lang1Title = engine_.Languages().Lang1Title();
    report.field = dialog.Values().field;
    report.loaded = loaded;
    report.changed = changed;
    // The report joins the field from the dialog with the entries before and after; when the user
    // reports without saving, changed is empty.
    report.description = dialog.ErrorDescription();
    WriteErrorReport(report, ui_);
}

void TRecordEditing::EditTreeRecord(TResultTreeModel &tree, const QModelIndex &focused) {
    const TNodeRecord *record = tree.NodeRecord(focused);
    // A translationId of -1 marks a node with no pair behind it.
    if (record == nullptr || record->translationId == -1 || !engine_.IsDictionaryOpen()) return;
    const qint64 pairId = record->translationId;
    // Held across the dialog: a capture or a lookup may replace the tree meanwhile.
    const QPersistentModelIndex node(focused);
    const TWriteHold write(engine_.WriteGuard());
    // The dialog starts from the stored pair, not from what the node shows.
    const std::optional<TStoredPair> stored = ReadStoredPair(engine_.GetConnection(), pairId);
    if (!stored) {
        ui_.ShowMessage(MissingPairMessage(), ChangeCaption, TMessageIcon::Warning);
        return;
    }

    const std::unique_ptr<TFormEdit> dialog(MakeDialog(ChangeCaption));
    const bool fromLang1 = engine_.Direction() == TDirection::FromLang1;
    // Only the translation side can be edited: from Lang1 the Lang2 side opens and Lang1 stays
    // locked, and the other way round.
    dialog->EnableSide(TLanguageSide::Lang1, !fromLang1);
    dialog->EnableSide(TLanguageSide::Lang2, fromLang1);
    dialog->LoadPair(stored->values);
    // Taken before any editing, as the before part of any report.
    const TReportedEntry loaded = dialog->ReportedEntry();

    for (;;) {
        const TEditResult result = Run(*dialog);
        if (result == TEditResult::Cancel) return;
        if (result == TEditResult::Report) {
            Report(loaded, *dialog, {});
            return;
        }
        const TPairValues pair = dialog->Values();
        TPairTerms terms;
        bool missing = false;
        // A refused write or a database error reopens the dialog.
        if (!StoreChange(pairId, pair, terms, missing)) continue;
        if (missing) return;
        // The index is invalid once the tree has been replaced; the written change stands, and no
        // node is updated.
        if (node.isValid()) {
            // The node shows the translation of its parent's term: the pair's other side.
            TNodeRecord changed = *tree.NodeRecord(node);
            const bool parentLang1 = tree.GetNodeSide(node.parent()) == TLanguageSide::Lang1;
            changed.comment = pair.comment;
            changed.subjectField = pair.field;
            // Keeps only the first NodeArticleLength characters of the article.
            changed.article = (parentLang1 ? pair.article2 : pair.article1).left(NodeArticleLength);
            changed.termId = static_cast<std::int32_t>(parentLang1 ? terms.term2Id : terms.term1Id);
            tree.ReplaceNodeRecord(node, changed);
        }
        // After a saved change, the auto-save option also files a report with the entry before and
        // after.
        if (dialog->AutoSaveAsError()) Report(loaded, *dialog, dialog->ReportedEntry());
        return;
    }
}

TRowEditOutcome TRecordEditing::EditUserRecord(const TStoredPair &row) {
    if (!engine_.IsDictionaryOpen()) return TRowEditOutcome::Unchanged;
    const TWriteHold write(engine_.WriteGuard());
    const std::unique_ptr<TFormEdit> dialog(MakeDialog(ChangeCaption));
    dialog->ShowPairOnly();
    TPairValues values = row.values;
    // A field outside 0..SubjectFieldCount-1 is shown as 0; the stored value changes only if the
    // user saves.
    if (values.field < 0 || values.field >= SubjectFieldCount) values.field = 0;
    dialog->LoadPair(values);
    while (Run(*dialog) == TEditResult::Ok) {
        TPairTerms terms;
        bool missing = false;
        // True ends the edit: Missing when the pair was gone, otherwise Changed.
        if (StoreChange(row.id, dialog->Values(), terms, missing)) {
            return missing ? TRowEditOutcome::Missing : TRowEditOutcome::Changed;
        }
    }
    return TRowEditOutcome::Unchanged;
}
