#include "shell/UMaintenanceCommands.h"

#include <QEvent>

#include "engine/UDictionary.h"
#include "engine/USession.h"
#include "engine/USettings.h"
#include "widgets/UGuardedApplication.h"

TMaintenanceCommands::TMaintenanceCommands(TDictionary &engine, TUserInterface &ui,
                                           TMainCommands &commands, QWidget *window)
    : engine_(engine),
      commands_(commands),
      window_(window),
      import_(engine),
      importForm_(std::make_unique<TSystemImportForm>(engine, ui, import_, window)) {
    OnCommand(commands_.SystemImport, this, [this] { SystemImportExecute(); });
    OnCommand(commands_.CompactDatabase, this, [this] { engine_.CompactDatabase(); });
    connect(&engine_.Session(), &TDatabaseSession::openStateChanged, this,
            &TMaintenanceCommands::UpdateSystemImport);
    UpdateSystemImport(engine_.IsDictionaryOpen());
    window_->installEventFilter(this);
}

TMaintenanceCommands::~TMaintenanceCommands() {
    window_->removeEventFilter(this);
}

void TMaintenanceCommands::UpdateSystemImport(bool open) {
    // The import replaces the whole file: only the administrator's profile offers it.
    commands_.SystemImport->setVisible(open && engine_.Settings().IsDefaultProfile());
}

void TMaintenanceCommands::SystemImportExecute() {
    // The window manager would put it anywhere, even half off the screen.
    if (!placed_) {
        importForm_->move(window_->frameGeometry().center() - importForm_->rect().center());
        placed_ = true;
    }
    importForm_->show();
    importForm_->raise();
    importForm_->activateWindow();
}

bool TMaintenanceCommands::eventFilter(QObject *watched, QEvent *event) {
    // The window defers its closing until the write ends; the import ends at its next row.
    if (watched == window_ && event->type() == QEvent::Close && import_.IsRunning()) {
        import_.Stop();
    }
    return QObject::eventFilter(watched, event);
}
