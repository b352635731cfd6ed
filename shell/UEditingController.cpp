/*
 * Wires the main window's editing commands to the dictionary engine, the record editor and the
 * user dictionary window. It tracks which of the two result trees last took the focus. It
 * recomputes the enabled state of Edit and DeleteTerm whenever that tree's selection or model
 * changes, the focus moves, or the engine starts or stops writing. Edit and DeleteTerm work out
 * the node again through EditableNode when they run. A successful change refreshes the user
 * dictionary window's data.
 */
#include "shell/UEditingController.h"

#include <QApplication>

#include "engine/UDictionary.h"
#include "engine/UWriteGuard.h"
#include "forms/UFormImport.h"
#include "forms/UUserExport.h"
#include "widgets/UGuardedApplication.h"

TEditingController::TEditingController(TDictionary &engine, TUserInterface &ui,
                                       TMainCommands &commands, TResultPanels &panels,
                                       QWidget *window)
    : QObject(window),
      engine_(engine),
      ui_(ui),
      commands_(commands),
      panels_(panels),
      window_(window),
      editing_(engine, ui, window),
      userForm_(new TFormUser(engine, ui, commands.UserImport, commands.UserExport, window)),
      activeTree_(&panels.TermTree()) {
    // Both trees are watched, but only the active one decides the command state.
    Watch(panels.TermTree());
    Watch(panels.PhraseTree());
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { FocusChanged(now); });
    connect(&engine.WriteGuard(), &TWriteGuard::writingChanged, this,
            &TEditingController::UpdateTreeCommands);

    // Each handler checks its action's enabled state before acting; a new record refreshes the
    // user form only when NewRecord reports a positive result.
    OnCommand(commands.NewTerm, this, [this] {
        if (commands_.NewTerm->isEnabled() && editing_.NewRecord() > 0) {
            userForm_->RefreshDataset();
        }
    });
    OnCommand(commands.Edit, this, [this] { EditExecute(); });
    OnCommand(commands.DeleteTerm, this, [this] { DeleteTermExecute(); });
    OnCommand(commands.OpenUserDict, this, [this] {
        if (commands_.OpenUserDict->isEnabled()) userForm_->ShowWindow();
    });
    OnCommand(commands.UserImport, this, [this] { UserImportExecute(); });
    OnCommand(commands.UserExport, this, [this] { UserExportExecute(); });
    OnCommand(commands.BuildKeywords1, this, [this] {
        if (commands_.BuildKeywords1->isEnabled()) engine_.BuildKeywords1();
    });
    UpdateTreeCommands();
}

void TEditingController::SetSideEntered(const std::function<void(TLanguageSide)> &entered) {
    editing_.SetSideEntered(entered);
    userForm_->Editing().SetSideEntered(entered);
}

void TEditingController::Watch(TResultTreeView &tree) {
    TResultTreeModel &model = tree.Model();
    connect(tree.selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TEditingController::UpdateTreeCommands);
    connect(tree.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TEditingController::UpdateTreeCommands);
    connect(&model, &QAbstractItemModel::modelReset, this, &TEditingController::UpdateTreeCommands);
    connect(&model, &QAbstractItemModel::rowsRemoved, this,
            &TEditingController::UpdateTreeCommands);
    connect(&model, &QAbstractItemModel::dataChanged, this,
            &TEditingController::UpdateTreeCommands);
}

void TEditingController::FocusChanged(QWidget *now) {
    // Only a focus move into one of the two trees changes the active tree; focus going anywhere
    // else keeps the last one, so the commands still follow the tree used last.
    for (TResultTreeView *tree : {&panels_.TermTree(), &panels_.PhraseTree()}) {
        if (now == tree && activeTree_ != tree) {
            activeTree_ = tree;
            UpdateTreeCommands();
        }
    }
}

QModelIndex TEditingController::EditableNode() const {
    // Gives an invalid index when no dictionary is open, a write is running, nothing is selected
    // or the focused node is not at level 1; a focused node at level 0 or 2 therefore disables
    // both commands.
    if (!engine_.IsDictionaryOpen() || engine_.WriteGuard().IsWriting()) return {};
    const QModelIndex node = activeTree_->FocusedNode();
    const bool selected = activeTree_->selectionModel()->hasSelection();
    if (!selected || activeTree_->Model().Level(node) != 1) return {};
    return node;
}

void TEditingController::UpdateTreeCommands() {
    const QModelIndex node = EditableNode();
    commands_.Edit->setEnabled(node.isValid());
    // DeleteTerm also needs the node's profession to be 0; Edit does not look at it.
    commands_.DeleteTerm->setEnabled(node.isValid() &&
                                     activeTree_->Model().GetNodeProfession(node) == 0);
}

void TEditingController::EditExecute() {
    const QModelIndex node = EditableNode();
    if (!node.isValid()) return;
    editing_.EditTreeRecord(activeTree_->Model(), node);
    userForm_->RefreshDataset();
}

void TEditingController::DeleteTermExecute() {
    const QModelIndex node = EditableNode();
    if (!node.isValid() || activeTree_->Model().GetNodeProfession(node) != 0) return;
    // The question lets events run: a lookup may replace the tree meanwhile.
    const QPersistentModelIndex asked(node);
    // The model is taken before the question, so the deletion and the persistent index refer to
    // the same model.
    TResultTreeModel &tree = activeTree_->Model();
    if (!ui_.AskYesNo(QStringLiteral("Opravdu chcete odstranit vybraný záznam?"),
                      QStringLiteral("Odstranit"))) {
        return;
    }
    // If the row went away while the question was open, the persistent index is invalid and
    // nothing is deleted.
    if (asked.isValid() && engine_.DeleteFocusedTranslation(tree, asked)) {
        userForm_->RefreshDataset();
    }
}

QWidget *TEditingController::DialogParent() const {
    // Dialogs opened while the user dictionary window is active sit over that window rather than
    // the main one.
    return userForm_->isActiveWindow() ? static_cast<QWidget *>(userForm_) : window_;
}

void TEditingController::UserImportExecute() {
    if (!commands_.UserImport->isEnabled()) return;
    TFormImport form(engine_, dialogFolder_, DialogParent());
    // The import form is modal and lives only for exec; every rowsAdded while it runs refreshes
    // the user window.
    connect(&form, &TFormImport::rowsAdded, userForm_, &TFormUser::RefreshDataset);
    form.exec();
}

void TEditingController::UserExportExecute() {
    if (!commands_.UserExport->isEnabled()) return;
    ExportUserDictionaryAs(engine_, dialogFolder_, userForm_->Sort(), DialogParent());
}
