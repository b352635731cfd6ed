/*
 * Runs the user dictionary window: a read-only, single-selection table over model_, a toolbar of
 * record actions with a sort menu, and a row counter in the status bar. Rows are read lazily.
 * Activated loads them when the window becomes active and none are loaded, at first and again
 * after DropRows. Load keeps the current row by record id and otherwise by row number. Single
 * records are added and edited through editing_, and all records are deleted through the record
 * store under a write hold; each change is followed by a reload. UpdateActions ties the actions to
 * loaded rows, an open dictionary and no running write, and runs whenever one of these changes.
 */
#include "forms/UFormUser.h"

#include <QActionGroup>
#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "engine/UBusyHold.h"
#include "engine/UDatabaseError.h"
#include "engine/UDictionary.h"
#include "engine/ULanguagePair.h"
#include "engine/ULanguages.h"
#include "engine/URecordStore.h"
#include "engine/USession.h"
#include "engine/USettings.h"
#include "engine/UWriteGuard.h"
#include "widgets/UFontProperties.h"
#include "widgets/UHelpContext.h"
#include "widgets/UPictures.h"

namespace {

// Fixed width, in pixels, of the counter label in the status bar.
constexpr int RowCounterWidth = 140;
// Help topic used both as the window's context and by the Nápověda action.
constexpr int HelpTopic = 105;

}  // namespace

// editing_ is built from the same engine and interface, with this window as its parent.
TFormUser::TFormUser(TDictionary &engine, TUserInterface &ui, QAction *userImport,
                     QAction *userExport, QWidget *parent)
    : QMainWindow(parent, Qt::Window), engine_(engine), ui_(ui), editing_(engine, ui, this) {
    setObjectName(QStringLiteral("FormUser"));
    SetHelpContext(this, HelpTopic);
    setWindowTitle(QStringLiteral("Uživatelský slovník"));

    userTable_ = new QTableView(this);
    userTable_->setObjectName(QStringLiteral("UserTable"));
    userTable_->setModel(&model_);
    userTable_->setAccessibleName(QStringLiteral("Záznamy uživatelského slovníku"));
    userTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    userTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    userTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    userTable_->verticalHeader()->hide();
    userTable_->horizontalHeader()->setStretchLastSection(false);
    // A narrow window cuts a title at its end, not at both.
    userTable_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setCentralWidget(userTable_);
    connect(userTable_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TFormUser::UpdateRowCounter);
    connect(userTable_, &QTableView::doubleClicked, this, [this] {
        // A double-click on an empty table does nothing; with rows it runs the Upravit handler,
        // which refuses the same way when that action is disabled.
        if (model_.rowCount() > 0) EditRecordExecute();
    });

    rowCounter_ = new QLabel(this);
    rowCounter_->setObjectName(QStringLiteral("RowCounter"));
    rowCounter_->setFixedWidth(RowCounterWidth);
    statusBar()->setObjectName(QStringLiteral("UserStatusBar"));
    statusBar()->addWidget(rowCounter_);

    AddNewRecord =
        MakeAction("AddNewRecord", QStringLiteral("Nový"), QStringLiteral("Přidat nový záznam"));
    AddNewRecord->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    EditRecord = MakeAction("EditRecord", QStringLiteral("Upravit"),
                            QStringLiteral("Upravit vybraný záznam"));
    EditRecord->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    DeleteRecord = MakeAction("DeleteRecord", QStringLiteral("Odstranit"),
                              QStringLiteral("Odstranit vybraný záznam"));
    DeleteAll = MakeAction("DeleteAll", QStringLiteral("Odstranit vše"),
                           QStringLiteral("Odstranit všechny záznamy z uživatelského slovníku"));
    RefreshDatasetAction =
        MakeAction("RefreshDataset", QStringLiteral("Obnovit"), QStringLiteral("Obnovit"));
    RefreshDatasetAction->setShortcut(QKeySequence(Qt::Key_F5));
    ShowHelp = MakeAction("ShowHelp", QStringLiteral("Nápověda"), QStringLiteral("Nápověda"));
    // DeleteAll reuses the single-record delete picture.
    for (const auto &[action, picture] : {std::pair{AddNewRecord, TToolbarImages::NewRecord},
                                          {EditRecord, TToolbarImages::EditRecord},
                                          {DeleteRecord, TToolbarImages::DeleteRecord},
                                          {DeleteAll, TToolbarImages::DeleteRecord},
                                          {RefreshDatasetAction, TToolbarImages::Refresh},
                                          {ShowHelp, TToolbarImages::Help}}) {
        action->setIcon(TToolbarImages::Icon(picture));
    }
    // The sort actions must exist before the toolbar, which puts them into its sort menu.
    MakeSortActions();
    MakeToolBar(userImport, userExport);

    connect(AddNewRecord, &QAction::triggered, this, &TFormUser::AddNewRecordExecute);
    connect(EditRecord, &QAction::triggered, this, &TFormUser::EditRecordExecute);
    connect(DeleteRecord, &QAction::triggered, this, &TFormUser::DeleteRecordExecute);
    connect(DeleteAll, &QAction::triggered, this, &TFormUser::DeleteAllExecute);
    connect(RefreshDatasetAction, &QAction::triggered, this, &TFormUser::RefreshDataset);
    connect(ShowHelp, &QAction::triggered, this, [this] { emit helpRequested(HelpTopic); });

    TDatabaseSession &session = engine_.Session();
    // Closing drops the rows and clears loaded_, so the next activation reads them anew.
    connect(&session, &TDatabaseSession::aboutToClose, this, &TFormUser::DropRows);
    connect(&session, &TDatabaseSession::openStateChanged, this, [this](bool open) {
        // Only an active window reads at once; an inactive one reads on its next activation.
        if (open && isActiveWindow()) Activated();
        UpdateActions();
    });
    connect(&engine_.WriteGuard(), &TWriteGuard::writingChanged, this, &TFormUser::UpdateActions);
    connect(&engine_.Languages(), &TLanguagePair::lang1IdChanged, this,
            &TFormUser::SetLanguageTexts);
    connect(&engine_.Languages(), &TLanguagePair::lang2IdChanged, this,
            &TFormUser::SetLanguageTexts);
    // The window gives its current placement whenever the settings ask for it.
    connect(&engine_.Settings().Window(), &TWindowSettings::windowStateRequested, this,
            &TFormUser::KeepPlacement);
    // Start state before any load: loaded_ is false, so every record action is off and the counter
    // reads "Výraz 0 z 0".
    SetLanguageTexts();
    UpdateActions();
    UpdateRowCounter();
}

QAction *TFormUser::MakeAction(const char *name, const QString &caption, const QString &hint) {
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    // An empty hint keeps QAction's default tooltip, which is taken from the caption.
    if (!hint.isEmpty()) action->setToolTip(hint);
    // Added to the window, so shortcuts work anywhere in it, not only through the toolbar.
    addAction(action);
    return action;
}

void TFormUser::MakeSortActions() {
    NoSort = MakeAction("NoSort", QStringLiteral("v pořadí uložení"), {});
    // The captions and flags of the two language sorts come from SetLanguageTexts.
    SortByW1 = MakeAction("SortByW1", {}, {});
    SortByW2 = MakeAction("SortByW2", {}, {});
    // The group makes the three sort choices exclusive; NoSort starts checked.
    auto *group = new QActionGroup(this);
    for (QAction *sort : {NoSort, SortByW1, SortByW2}) {
        sort->setCheckable(true);
        group->addAction(sort);
    }
    NoSort->setChecked(true);
    // Choosing the sort that is already checked still triggers, so it reloads the rows.
    connect(NoSort, &QAction::triggered, this, [this] { SetSort(TExportSort::None); });
    connect(SortByW1, &QAction::triggered, this, [this] { SetSort(TExportSort::ByLang1); });
    connect(SortByW2, &QAction::triggered, this, [this] { SetSort(TExportSort::ByLang2); });
}

void TFormUser::MakeToolBar(QAction *userImport, QAction *userExport) {
    auto *toolBar = addToolBar(QStringLiteral("Uživatelský slovník"));
    toolBar->setObjectName(QStringLiteral("UserToolBar"));
    toolBar->setMovable(false);
    // Pictures only, with the captions as tooltips: the window starts 420 pixels wide.
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolBar->addAction(ShowHelp);
    toolBar->addSeparator();
    toolBar->addAction(userImport);
    toolBar->addAction(userExport);
    toolBar->addSeparator();
    for (QAction *action : {AddNewRecord, EditRecord, DeleteRecord, DeleteAll})
        toolBar->addAction(action);
    toolBar->addSeparator();
    toolBar->addAction(RefreshDatasetAction);
    auto *sortMenu = new QMenu(QStringLiteral("Řadit"), this);
    sortMenu->addActions({NoSort, SortByW1, SortByW2});
    auto *sortButton = new QToolButton(toolBar);
    sortButton->setObjectName(QStringLiteral("SortButton"));
    sortButton->setText(QStringLiteral("Řadit"));
    sortButton->setMenu(sortMenu);
    // A click opens the menu at once; the button has no action of its own.
    sortButton->setPopupMode(QToolButton::InstantPopup);
    sortButton->setIcon(TToolbarImages::Icon(TToolbarImages::Sort));
    sortButton->setToolTip(QStringLiteral("Řadit"));
    // The sort button alone shows its caption beside its picture.
    sortButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar->addWidget(sortButton);
    // Not every command has a key of its own: Tab walks the bar, left to right, before the table.
    for (QAction *action : toolBar->actions())
        if (auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action)))
            button->setFocusPolicy(Qt::TabFocus);
}

void TFormUser::ShowWindow() {
    // The stored placement is applied only on the first show; later shows keep wherever the window
    // was left.
    if (!placed_) {
        const QRect &placement = engine_.Settings().Window().UserWindowPlacement();
        move(placement.topLeft());
        resize(placement.size());
        placed_ = true;
    }
    const TStoredProperties &stored = engine_.Settings().Stored();
    // The fonts are read from the stored settings at every show, so a changed font appears on the
    // next show.
    setFont(FontFromProperties(stored.captionFont));
    userTable_->setFont(FontFromProperties(stored.dataFont));
    show();
    raise();
    activateWindow();
    // changeEvent may call Activated again on activation; loaded_ makes the second call skip the
    // read.
    Activated();
}

void TFormUser::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    // Becoming active refreshes the language titles and, if no rows are loaded, reads them.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activated();
}

void TFormUser::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    // The column widths are shares of the viewport, so they are recomputed on each resize.
    ResizeColumns();
}

void TFormUser::Activated() {
    SetLanguageTexts();
    // Load(0, 0): no record to keep, so the first row becomes current.
    if (!loaded_) Load(0, 0);
}

void TFormUser::DropRows() {
    model_.SetPairs({});
    loaded_ = false;
    UpdateActions();
    UpdateRowCounter();
}

void TFormUser::Load(qint64 currentId, int fallbackRow) {
    // Without an open dictionary nothing is read, and loaded_ stays false, so a later activation
    // tries again.
    if (!engine_.IsDictionaryOpen()) return;
    const TBusyHold busy(ui_);
    try {
        model_.SetPairs(ReadUserDictionaryPairs(engine_.GetConnection(), sort_));
    } catch (const TDatabaseError &) {
        // The rows stay as they were; the next refresh tries again.
        return;
    }
    loaded_ = true;
    // When RowOf finds no row (a negative result), the fallback row number is used, clipped to the
    // last row. Example: a fallback of 7 in 5 rows selects row 4; an empty list gives -1 and
    // selects nothing.
    const int found = model_.RowOf(currentId);
    const int row = found >= 0 ? found : std::min(fallbackRow, model_.rowCount() - 1);
    if (row >= 0) userTable_->setCurrentIndex(model_.index(row, 0));
    ResizeColumns();
    UpdateActions();
    UpdateRowCounter();
}

void TFormUser::RefreshDataset() {
    // Nothing to refresh before a first load; SetSort then only stores the order, and the next
    // load uses it.
    if (!loaded_) return;
    const QModelIndex current = userTable_->currentIndex();
    // Keeps the current record by its id, with its row number as the fallback when the record is
    // no longer listed.
    Load(current.isValid() ? model_.Pair(current.row()).id : 0,
         current.isValid() ? current.row() : 0);
}

void TFormUser::UpdateActions() {
    const bool writable =
        loaded_ && engine_.IsDictionaryOpen() && !engine_.WriteGuard().IsWriting();
    // Editing and both deletes also need at least one row.
    const bool hasRows = writable && model_.rowCount() > 0;
    AddNewRecord->setEnabled(writable);
    RefreshDatasetAction->setEnabled(writable);
    for (QAction *action : {EditRecord, DeleteRecord, DeleteAll}) action->setEnabled(hasRows);
}

void TFormUser::UpdateRowCounter() {
    const QModelIndex current = userTable_->currentIndex();
    // Rows count from 1 for the user; with no current row the text reads, for example, "Výraz 0 z
    // 5".
    rowCounter_->setText(QStringLiteral("Výraz %1 z %2")
                             .arg(current.isValid() ? current.row() + 1 : 0)
                             .arg(model_.rowCount()));
}

void TFormUser::SetLanguageTexts() {
    const TLanguagePair &languages = engine_.Languages();
    const QString adverb1 = Languages::Adverb(languages.Lang1Id());
    const QString adverb2 = Languages::Adverb(languages.Lang2Id());
    model_.SetLanguageTitles(adverb1, adverb2);
    SortByW1->setText(adverb1);
    SortByW2->setText(adverb2);
    SortByW1->setIcon(TToolbarImages::Icon(TToolbarImages::FlagPosition(languages.Lang1Id())));
    SortByW2->setIcon(TToolbarImages::Icon(TToolbarImages::FlagPosition(languages.Lang2Id())));
}

void TFormUser::SetSort(TExportSort sort) {
    sort_ = sort;
    RefreshDataset();
}

// Each term column takes 40% of the viewport; the third column gets the rest less 4 pixels, never
// below zero. Example: 500 pixels give 200, 200 and 96.
void TFormUser::ResizeColumns() {
    const int width = userTable_->viewport()->width();
    const int termWidth = width * 40 / 100;
    userTable_->setColumnWidth(0, termWidth);
    userTable_->setColumnWidth(1, termWidth);
    userTable_->setColumnWidth(2, std::max(0, width - 2 * termWidth - 4));
}

void TFormUser::KeepPlacement() {
    // A window never shown keeps the placement it was given.
    if (placed_) engine_.Settings().Window().SetUserWindowPlacement(QRect(pos(), size()));
}

void TFormUser::AddNewRecordExecute() {
    // The action's enabled state carries all the writing conditions from UpdateActions.
    if (!AddNewRecord->isEnabled()) return;
    // Only a positive id leads to the reference lookup and the reload.
    const qint64 id = editing_.NewRecord();
    // Commits are visible at once; a cross-reference is not listed.
    if (id > 0 && engine_.RecordStore().ReferenceOf(id) == TReference::Pair) Load(id, 0);
}

void TFormUser::EditRecordExecute() {
    const QModelIndex current = userTable_->currentIndex();
    if (!EditRecord->isEnabled() || !current.isValid()) return;
    const TStoredPair pair = model_.Pair(current.row());
    // An unchanged outcome skips the reload; otherwise the edited record stays current by id, or
    // its old row if it is no longer listed.
    if (editing_.EditUserRecord(pair) != TRowEditOutcome::Unchanged) Load(pair.id, current.row());
}

void TFormUser::DeleteRecordExecute() {
    if (!DeleteRecord->isEnabled() || !userTable_->currentIndex().isValid()) return;
    if (!ui_.AskYesNo(QStringLiteral("Opravdu chcete odstranit vybraný záznam?"),
                      QStringLiteral("Odstranit"))) {
        return;
    }
    // The question let events run: the rows may have gone with the dictionary.
    const QModelIndex current = userTable_->currentIndex();
    if (!loaded_ || !current.isValid()) return;
    // The id is read after the question, from the row that is current now.
    engine_.DeleteTranslation(model_.Pair(current.row()).id);
    // The old row number is the fallback, so the row now at that place, or the last row, becomes
    // current.
    Load(0, current.row());
}

void TFormUser::DeleteAllExecute() {
    const QString caption = QStringLiteral("Odstranit vše");
    if (!DeleteAll->isEnabled() ||
        !ui_.AskYesNo(QStringLiteral("Opravdu chcete odstranit všechny záznamy? "), caption)) {
        return;
    }
    // The question may have let events run and drop the rows; without loaded rows nothing is
    // deleted.
    if (!loaded_) return;
    {
        // The busy hold is released before the write hold, and both end before the reload, so
        // UpdateActions in Load sees no running write.
        const TWriteHold write(engine_.WriteGuard());
        const TBusyHold busy(ui_);
        try {
            engine_.RecordStore().DeleteUserDictionary();
        } catch (const TDatabaseError &error) {
            // A failed delete is reported, and the reload still runs to show what remains.
            ui_.ShowMessage(error.Message(), caption, TMessageIcon::Error);
        }
    }
    Load(0, 0);
}
