/*
 * Runs the update window. CheckNow starts an asynchronous check, ShowCheck paints whichever result
 * arrives, and the update button hands the offered manifest to the installer, whose file signals
 * drive the progress bar. CheckNow, ShowCheck and hideEvent share a check number so that only the
 * latest request's answer counts: a new request, a painted result or hiding the window each raise
 * it. busy_ tracks the application's wait cursor, so it is set and restored at most once each. A
 * finished install either reports its error or announces the restart and emits restartRequested.
 */
#include "forms/UFormUpdate.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// Pixel size, not points, for the headline label.
constexpr int InfoFontPixels = 19;

// The connection-trouble lines, plus a fourth about an unsigned offer when refused is true.
QString CheckFailedText(bool refused) {
    QStringList lines{QStringLiteral("Vyskytly se potíže s připojením k serveru pro update."),
                      QStringLiteral("Na našem webu zkontrolujte, zda je update k dispozici,"),
                      QStringLiteral("stáhněte a nainstalujte jej manuálně.")};
    if (refused) {
        lines.append(
            QStringLiteral("Nabídnutá aktualizace byla odmítnuta, protože není "
                           "správně podepsána."));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

TFormUpdate::TFormUpdate(TWebUpdate &update, TUserInterface &ui, QWidget *parent)
    : QDialog(parent),
      update_(update),
      ui_(ui),
      info_(new QLabel(QStringLiteral("Info:"), this)),
      memo1_(new QPlainTextEdit(this)),
      downloadInfo_(new QLabel(QStringLiteral("Soubor: "), this)),
      downloadProgressBar_(new QProgressBar(this)),
      updateButton_(new QPushButton(QStringLiteral("Spustit aktualizaci"), this)) {
    setObjectName(QStringLiteral("FormUpdate"));
    // A fixed dialog: no minimise or maximise buttons from the window manager.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Automatická aktualizace"));
    info_->setObjectName(QStringLiteral("Info"));
    QFont infoFont = info_->font();
    infoFont.setPixelSize(InfoFontPixels);
    info_->setFont(infoFont);
    info_->setWordWrap(true);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setReadOnly(true);
    memo1_->setAccessibleName(QStringLiteral("Novinky"));
    downloadInfo_->setObjectName(QStringLiteral("DownloadInfo"));
    downloadInfo_->hide();
    downloadProgressBar_->setObjectName(QStringLiteral("DownloadProgressBar"));
    downloadProgressBar_->hide();
    updateButton_->setObjectName(QStringLiteral("UpdateButton"));
    updateButton_->setToolTip(QStringLiteral("Spustit aktualizaci na novější verzi"));
    updateButton_->setEnabled(false);
    // Enter must not start an install by accident.
    updateButton_->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(info_);
    layout->addWidget(memo1_, 1);
    layout->addWidget(downloadInfo_);
    layout->addWidget(downloadProgressBar_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(updateButton_);
    layout->addLayout(buttons);
    // Together with the window flags above, this keeps the window at one size.
    setFixedSize(460, 340);

    connect(updateButton_, &QPushButton::clicked, this, &TFormUpdate::UpdateButtonClick);
    connect(&update_, &TWebUpdate::fileStarted, this, [this](const QString &path, qint64 size) {
        downloadInfo_->setText(QStringLiteral("Soubor: ") + path);
        // A progress bar counts in int: large files are shown in kilobytes.
        downloadProgressBar_->setRange(0, int(qMax<qint64>(size / 1024, 1)));
        downloadProgressBar_->setValue(0);
    });
    connect(&update_, &TWebUpdate::fileProgress, this, [this](qint64 received, qint64) {
        // Clamped to the maximum so a reported size that is too low cannot push the value past the
        // range. Example: 3,000,000 bytes give a range of 2929 kilobytes, and more received bytes
        // stay at 2929.
        downloadProgressBar_->setValue(
            int(qMin<qint64>(received / 1024, downloadProgressBar_->maximum())));
    });
    connect(&update_, &TWebUpdate::installFinished, this, &TFormUpdate::InstallFinished);
}

// Restores the cursor if the form is destroyed while a check still runs, so the override does not
// outlast the form.
TFormUpdate::~TFormUpdate() {
    SetBusy(false);
}

// The application's pointer, not the main window's busy holders: the window may go before
// this form does.
void TFormUpdate::SetBusy(bool busy) {
    // Overrides stack, so a second set would need a second restore; the flag keeps them paired.
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

void TFormUpdate::hideEvent(QHideEvent *event) {
    // A check still running when the window closes answers nobody.
    ++checkNumber_;
    SetBusy(false);
    QDialog::hideEvent(event);
}

void TFormUpdate::CheckNow() {
    updateButton_->setEnabled(false);
    SetBusy(true);
    // The number the callback captures; any later increment makes this answer stale.
    const int number = ++checkNumber_;
    // QPointer lets the callback tell whether the form was destroyed before the answer came.
    update_.Check([self = QPointer<TFormUpdate>(this), number](const TUpdateCheck &check) {
        if (!self || number != self->checkNumber_) return;
        self->ShowCheck(check);
        // ShowCheck runs first, so the window is painted and the cursor restored before the error
        // box appears.
        if (check.result == TUpdateCheck::TResult::Failed ||
            check.result == TUpdateCheck::TResult::Refused) {
            self->ui_.ShowMessage(CheckFailedText(check.result == TUpdateCheck::TResult::Refused),
                                  QStringLiteral("Kontrola aktualizace"), TMessageIcon::Error);
        }
    });
}

void TFormUpdate::ShowCheck(const TUpdateCheck &check) {
    using TResult = TUpdateCheck::TResult;
    // A check that arrives from elsewhere supersedes one still running here.
    ++checkNumber_;
    SetBusy(false);
    const bool newer = check.result == TResult::Newer;
    // Any result other than Newer clears the offer, which empties the memo and leaves the button's
    // handler no files.
    offer_ = newer ? check.manifest : TUpdateManifest{};
    memo1_->setPlainText(offer_.whatsNew);
    switch (check.result) {
        case TResult::Newer:
            info_->setText(QStringLiteral("Nová verze je k dispozici"));
            break;
        case TResult::ManagedBySystem:
            info_->setText(QStringLiteral("Aktualizace instaluje správce balíčků systému."));
            break;
        case TResult::NoUpdate:
        case TResult::Failed:
        case TResult::Refused:
            info_->setText(QStringLiteral("Žádná aktualizace není k dispozici."));
            break;
    }
    // Enabled only for a newer release while no install is running.
    updateButton_->setEnabled(newer && !update_.IsInstalling());
}

void TFormUpdate::UpdateButtonClick() {
    // Ignores a click with no offered files, or one made while an install runs.
    if (offer_.files.isEmpty() || update_.IsInstalling()) return;
    updateButton_->setEnabled(false);
    downloadInfo_->setText(QStringLiteral("Soubor: "));
    downloadInfo_->show();
    downloadProgressBar_->setValue(0);
    downloadProgressBar_->show();
    update_.Install(offer_);
}

// The button comes back on after success or failure; a failed install leaves the offer in place,
// so it can be tried again.
void TFormUpdate::InstallFinished(const QString &error) {
    downloadProgressBar_->hide();
    updateButton_->setEnabled(true);
    // An empty error string means the install succeeded.
    if (!error.isEmpty()) {
        ui_.ShowMessage(error + QStringLiteral("\nSpuštěná verze zůstává beze změny."),
                        QStringLiteral("Automatická aktualizace"), TMessageIcon::Error);
        return;
    }
    ui_.ShowMessage(QStringList{QStringLiteral("Aktualizace vyžaduje restart aplikace."),
                                QStringLiteral("Všechny její instance budou nyní ukončeny."),
                                QStringLiteral("Poté spusťte slovník obvyklým způsobem.")}
                        .join(QLatin1Char('\n')),
                    QStringLiteral("Automatická aktualizace"), TMessageIcon::Information);
    emit restartRequested();
}
