/*
 * Runs a source import from a window: the tool bar opens a source file and starts the run with the
 * steps checked in the start button's drop-down menu, while the log, progress bar and
 * remaining-time label follow it. The import thread's signals clear and fill the log and report
 * start and finish; between those two, a one-second timer polls the thread's progress.
 * UpdateButtons recomputes the enabled buttons whenever the run, the source, the dictionary's open
 * state or its write guard changes. Closing the window during a run is refused and only offers to
 * stop it.
 */
#include "forms/USystemImportForm.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <limits>

#include "engine/UDictionary.h"
#include "engine/USession.h"
#include "engine/USourceImportThread.h"
#include "engine/UUserInterface.h"
#include "engine/UWriteGuard.h"
#include "widgets/UPictures.h"

namespace {

const QString Caption = QStringLiteral("Import originální databáze");
// Progress is polled at this interval by the timer rather than pushed by the thread.
constexpr int ProgressTickMs = 1000;
constexpr int NarrowPanelWidth = 5;
constexpr int ProgressBarWidth = 160;

// Returns the single existing file chosen, or an empty string on cancel; the form calls it through
// pickSource_, so SetOpenDialog can replace it.
QString PickSourceFile(QWidget *parent, const QString &folder) {
    QFileDialog dialog(parent, QStringLiteral("Otevřít databázi k importu"), folder);
    dialog.setNameFilters({QStringLiteral("Zdrojová databáze (*.sqlite *.db *.sqlite3)"),
                           QStringLiteral("Všechny soubory (*)")});
    // Qt's own dialog, as everywhere in the program: a portal's window takes the activation.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

// A progress bar counts in int; a step of more rows is shown to scale.
int BarValue(qint64 value, qint64 rowCount) {
    constexpr qint64 Limit = std::numeric_limits<int>::max();
    // Within int range the value passes through unchanged.
    if (rowCount <= Limit) return static_cast<int>(value);
    // Above int range values are scaled: with rowCount 4294967294 (twice Limit) and value 1000000,
    // the bar gets 500000, and rowCount itself maps to Limit.
    return static_cast<int>(value * Limit / rowCount);
}

}  // namespace

TSystemImportForm::TSystemImportForm(TDictionary &engine, TUserInterface &ui,
                                     TSourceImportThread &import, QWidget *parent)
    : QWidget(parent, Qt::Window),
      engine_(engine),
      ui_(ui),
      import_(import),
      pickSource_(&PickSourceFile) {
    setObjectName(QStringLiteral("SystemImportForm"));
    setWindowTitle(Caption);
    resize(560, 400);

    log_ = new QPlainTextEdit(this);
    log_->setObjectName(QStringLiteral("Memo1"));
    log_->setReadOnly(true);
    log_->setAccessibleName(QStringLiteral("Průběh importu"));
    log_->setLineWrapMode(QPlainTextEdit::NoWrap);
    log_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // MakeToolBar adds itself through layout(), so it must run after the layout is set and before
    // the log is added; the status bar then goes below the log.
    MakeToolBar();
    layout->addWidget(log_, 1);
    MakeStatusBar();

    progressTimer_.setInterval(ProgressTickMs);
    connect(&progressTimer_, &QTimer::timeout, this, &TSystemImportForm::ShowProgress);
    // The thread's signals write into the log directly, with no slot of the form in between.
    connect(&import_, &TSourceImportThread::logCleared, log_, &QPlainTextEdit::clear);
    connect(&import_, &TSourceImportThread::logLine, log_, &QPlainTextEdit::appendPlainText);
    connect(&import_, &TSourceImportThread::started, this, &TSystemImportForm::Started);
    connect(&import_, &TSourceImportThread::finished, this, &TSystemImportForm::Finished);
    // Another operation's write or the dictionary opening or closing changes whether the start
    // button may be pressed.
    connect(&engine_.WriteGuard(), &TWriteGuard::writingChanged, this,
            &TSystemImportForm::UpdateButtons);
    connect(&engine_.Session(), &TDatabaseSession::openStateChanged, this,
            &TSystemImportForm::UpdateButtons);
    // Sets the buttons for the state the thread and dictionary are in when the form is built.
    UpdateButtons();
}

// Each step is a checkable menu action that starts checked, so by default Steps reports all five
// as chosen.
QAction *TSystemImportForm::MakeStep(const char *name, const QString &caption) {
    auto *step = new QAction(caption, this);
    step->setObjectName(QLatin1String(name));
    step->setCheckable(true);
    step->setChecked(true);
    return step;
}

void TSystemImportForm::MakeToolBar() {
    auto *toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("dxBarManager1Bar1"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout()->addWidget(toolBar);

    openButton_ = new QToolButton(toolBar);
    openButton_->setObjectName(QStringLiteral("dxBarButton1"));
    openButton_->setText(QStringLiteral("Otevřít databázi k importu"));
    openButton_->setIcon(TToolbarImages::Icon(TToolbarImages::OpenFile));
    openButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(openButton_, &QToolButton::clicked, this, &TSystemImportForm::OpenSourceExecute);
    toolBar->addWidget(openButton_);

    clearTables_ = MakeStep("dx1", QStringLiteral("Vymazat tabulky"));
    terms1_ = MakeStep("dx2", QStringLiteral("Tabulka jazyk1"));
    terms2_ = MakeStep("dx3", QStringLiteral("Tabulka jazyk2"));
    pairs_ = MakeStep("dx4", QStringLiteral("Tabulka významových dvojic"));
    compact_ = MakeStep("dx5", QStringLiteral("Závěrečná komprimace"));
    auto *steps = new QMenu(this);
    steps->setObjectName(QStringLiteral("StepsMenu"));
    steps->addActions({clearTables_, terms1_, terms2_, pairs_, compact_});

    startButton_ = new QToolButton(toolBar);
    startButton_->setObjectName(QStringLiteral("dxBarButton2"));
    startButton_->setText(QStringLiteral("Opravit a komprimovat databázi"));
    startButton_->setToolTip(QStringLiteral("Importovat originální data"));
    startButton_->setIcon(TToolbarImages::Icon(TToolbarImages::DatabaseImport));
    startButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // MenuButtonPopup splits the button: a click starts the import, and its arrow opens the step
    // menu.
    startButton_->setPopupMode(QToolButton::MenuButtonPopup);
    startButton_->setMenu(steps);
    connect(startButton_, &QToolButton::clicked, this, &TSystemImportForm::StartExecute);
    toolBar->addWidget(startButton_);
}

void TSystemImportForm::MakeStatusBar() {
    auto *statusBar = new QStatusBar(this);
    statusBar->setObjectName(QStringLiteral("dxStatusBar1"));
    statusBar->setSizeGripEnabled(false);
    auto *narrow = new QLabel(statusBar);
    narrow->setObjectName(QStringLiteral("dxStatusBar1Panel1"));
    narrow->setFixedWidth(NarrowPanelWidth);
    progressBar_ = new QProgressBar(statusBar);
    progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar_->setFixedWidth(ProgressBarWidth);
    progressBar_->setTextVisible(false);
    progressBar_->setValue(0);
    remainingTime_ = new QLabel(statusBar);
    remainingTime_->setObjectName(QStringLiteral("dxStatusBar1Panel3"));
    statusBar->addWidget(narrow);
    statusBar->addWidget(progressBar_);
    // The stretch factor gives the remaining-time label the rest of the status bar's width.
    statusBar->addWidget(remainingTime_, 1);
    layout()->addWidget(statusBar);
}

// The checks are read at the moment of the call; StartExecute hands them to the thread.
TImportSteps TSystemImportForm::Steps() const {
    TImportSteps steps;
    steps.clearTables = clearTables_->isChecked();
    steps.terms1 = terms1_->isChecked();
    steps.terms2 = terms2_->isChecked();
    steps.pairs = pairs_->isChecked();
    steps.compact = compact_->isChecked();
    return steps;
}

void TSystemImportForm::OpenSourceExecute() {
    const QString path = pickSource_(this, dialogFolder_.Folder());
    // A cancelled dialog leaves the remembered folder and the source unchanged.
    if (path.isEmpty()) return;
    // The folder passed to the next dialog comes from this path.
    dialogFolder_.Remember(path);
    import_.OpenSource(path);
    // Opening a source can make the start button available.
    UpdateButtons();
}

void TSystemImportForm::StartExecute() {
    // When the thread refuses to start, nothing runs and the user gets a warning instead.
    if (!import_.Start(Steps())) {
        ui_.ShowMessage(QStringLiteral("Import nelze spustit: slovník není otevřen nebo do něj "
                                       "právě zapisuje jiná operace."),
                        Caption, TMessageIcon::Warning);
    }
}

void TSystemImportForm::Started() {
    // Cleared here because the first timer tick comes only a second after the start, so the
    // previous run's bar and time would otherwise linger.
    progressBar_->setValue(0);
    remainingTime_->clear();
    progressTimer_.start();
    UpdateButtons();
}

void TSystemImportForm::ShowProgress() {
    const TSourceImportProgress &progress = import_.Progress();
    const qint64 rowCount = progress.RowCount();
    // The maximum is set on every tick since each step has its own row count; passing rowCount
    // through BarValue gives Limit above int range, matching the scaled value.
    progressBar_->setMaximum(BarValue(rowCount, rowCount));
    progressBar_->setValue(BarValue(progress.RowsDone(), rowCount));
    remainingTime_->setText(progress.RemainingTimeText());
}

void TSystemImportForm::Finished(TSourceImportOutcome outcome) {
    // The timer stops first so no later tick refills the label cleared next.
    progressTimer_.stop();
    remainingTime_->clear();
    // Only a stop or a failure adds a closing line here; any other outcome adds none.
    if (outcome == TSourceImportOutcome::Stopped) {
        log_->appendPlainText(QStringLiteral("Import databáze byl přerušen."));
    } else if (outcome == TSourceImportOutcome::Failed) {
        // The engine has told the user in a message box; the log keeps the reason with the steps.
        log_->appendPlainText(QStringLiteral("Import se nezdařil: ") + import_.LastError());
    }
    UpdateButtons();
}

void TSystemImportForm::UpdateButtons() {
    // The open button depends only on whether a run goes; start also needs a connected source, an
    // open dictionary and no other write in progress.
    const bool running = import_.IsRunning();
    openButton_->setEnabled(!running);
    startButton_->setEnabled(!running && import_.IsSourceConnected() &&
                             engine_.IsDictionaryOpen() && !engine_.WriteGuard().IsWriting());
}

void TSystemImportForm::closeEvent(QCloseEvent *event) {
    if (!import_.IsRunning()) {
        event->accept();
        return;
    }
    // Hidden, the run could not be followed: the commands that show the window wait for it.
    event->ignore();
    if (ui_.AskYesNo(QStringLiteral("Import databáze ještě běží. Přerušit ho?"), Caption)) {
        // The run ends through the thread's finished signal, which logs the outcome in Finished.
        import_.Stop();
    }
}
