/*
 * Shows the rows of a user dictionary text file in a grid and stores them into the open
 * dictionary. OpenFile asks the picker for a file and encoding, remembers the file's folder and
 * hands both to LoadFile, which reads the rows under a busy hold and replaces the grid's rows.
 * Import opens a progress window and runs it under a write hold. The write guard's change signal
 * turns the buttons off while the hold lasts, and reject refuses to close while a write runs. The
 * buttons also follow the session's open, close and caption signals.
 */
#include "forms/UFormImport.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <array>

#include "engine/UBusyHold.h"
#include "engine/UDictionary.h"
#include "engine/UFileError.h"
#include "engine/USession.h"
#include "engine/UWriteGuard.h"
#include "forms/UDialogFolder.h"
#include "forms/UImportForm.h"
#include "forms/UImportRowsModel.h"

namespace {

const QString Caption = QStringLiteral("Import");
// Pixel widths for the grid's columns, UserColumnCount + 1 of them, applied in order by the
// constructor.
constexpr std::array<int, UserColumnCount + 1> ColumnWidths = {50, 155, 155, 70, 42,
                                                               42, 80,  80,  50};

}  // namespace

TFormImport::TFormImport(TDictionary &engine, TDialogFolder &folder, QWidget *parent)
    : QDialog(parent),
      engine_(engine),
      folder_(folder),
      rows_(new TImportRowsModel(this)),
      grid_(new QTableView),
      openButton_(new QPushButton(QStringLiteral("Otevřít"))),
      importButton_(new QPushButton(QStringLiteral("Import"))) {
    setObjectName(QStringLiteral("FormImport"));
    setWindowTitle(Caption);
    grid_->setObjectName(QStringLiteral("Grid"));
    grid_->setModel(rows_);
    grid_->setAccessibleName(QStringLiteral("Záznamy k importu"));
    grid_->verticalHeader()->hide();
    for (size_t column = 0; column < ColumnWidths.size(); ++column) {
        grid_->setColumnWidth(static_cast<int>(column), ColumnWidths[column]);
    }
    openButton_->setObjectName(QStringLiteral("Button1"));
    importButton_->setObjectName(QStringLiteral("Button2"));
    // Neither button takes Enter from the grid.
    openButton_->setAutoDefault(false);
    importButton_->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(openButton_);
    buttons->addWidget(importButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(buttons);
    resize(780, 440);

    connect(openButton_, &QPushButton::clicked, this, &TFormImport::OpenFile);
    connect(importButton_, &QPushButton::clicked, this, &TFormImport::Import);
    // Any write through the guard, from this form or elsewhere, re-evaluates both buttons.
    connect(&engine_.WriteGuard(), &TWriteGuard::writingChanged, this, &TFormImport::UpdateButtons);
    TDatabaseSession &session = engine_.Session();
    connect(&session, &TDatabaseSession::openStateChanged, this, &TFormImport::UpdateButtons);
    // Closing tells before the connection goes; a reconnection without a new open (compaction,
    // the source import) tells only by the captions it reads.
    connect(&session, &TDatabaseSession::aboutToClose, this, [this] { EnableButtons(false); });
    connect(&session, &TDatabaseSession::languageCaptionsChanged, this,
            &TFormImport::UpdateButtons);
    UpdateButtons();
}

bool TFormImport::LoadFile(const QString &path, TTextEncoding encoding) {
    std::vector<TUserDictionaryRow> rows;
    try {
        const TBusyHold busy(engine_.UserInterface());
        // The busy hold covers only the read; it ends before any error message is shown.
        rows = ReadUserDictionaryFile(path, encoding);
    } catch (const TFileError &error) {
        // After a failed read, the grid, the stored path and the title stay as they were.
        engine_.UserInterface().ShowMessage(error.Message(), Caption, TMessageIcon::Error);
        return false;
    }
    rows_->SetRows(std::move(rows));
    // The absolute path goes into the title and is what Import hands to the progress window's Run.
    filePath_ = QFileInfo(path).absoluteFilePath();
    setWindowTitle(Caption + QStringLiteral(" - ") + filePath_);
    UpdateButtons();
    return true;
}

void TFormImport::OpenFile() {
    // An empty optional means nothing was chosen; the remembered folder then stays unchanged.
    const std::optional<TTextFileChoice> choice = picker_(this, folder_.Folder());
    if (!choice) return;
    folder_.Remember(choice->path);
    LoadFile(choice->path, choice->encoding);
}

void TFormImport::Import() {
    auto *progress = new TImportForm(engine_.UserInterface(), this);
    // The progress window deletes itself once finished, so it outlives Import and goes only when
    // it is closed.
    connect(progress, &QDialog::finished, progress, &QObject::deleteLater);
    progress->show();
    TImportCounts counts;
    {
        // The block ends the write hold before rowsAdded is emitted.
        const TWriteHold hold(engine_.WriteGuard());
        counts =
            progress->Run(filePath_, rows_->Rows(), engine_.RecordStore(), engine_.KeywordIndex());
    }
    // Emitted only when at least one row was added; a run that added none emits nothing.
    if (counts.added > 0) emit rowsAdded();
}

void TFormImport::reject() {
    // Escape lands in reject; while any write runs the dialog stays open, and it can close once
    // the write has ended.
    if (!engine_.WriteGuard().IsWriting()) QDialog::reject();
}

void TFormImport::UpdateButtons() {
    EnableButtons(engine_.IsDictionaryOpen() && !engine_.WriteGuard().IsWriting());
}

void TFormImport::EnableButtons(bool enabled) {
    openButton_->setEnabled(enabled);
    // Import also needs rows in the grid, so it stays off until a file with rows has been loaded.
    importButton_->setEnabled(enabled && rows_->rowCount() > 0);
}
