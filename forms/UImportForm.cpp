/*
 * Runs one user dictionary import and shows its progress. Run fills the labels, sets the bar to
 * the row count and calls ImportUserDictionary with the form as its TImportProgress: RowDone
 * updates the display, and StopRequested gives back the user's answer. While running_ is set, both
 * the button and reject() go to AskToStop. Every caught outcome ends in Finish, which clears
 * running_ and turns the button into OK. Errors are shown in a message box, not passed on.
 */
#include "forms/UImportForm.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

const QString Caption = QStringLiteral("Import");

// The label has no parent; addWidget gives it to the layout's widget. It is returned so the value
// labels can be kept.
QLabel *AddLabel(QGridLayout &layout, int row, int column, const char *name, const QString &text) {
    auto *label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    layout.addWidget(label, row, column);
    return label;
}

}  // namespace

TImportForm::TImportForm(TUserInterface &ui, QWidget *parent)
    : QDialog(parent), ui_(ui), progressBar_(new QProgressBar), stopButton_(new QPushButton) {
    setObjectName(QStringLiteral("ImportForm"));
    setWindowTitle(Caption);
    setModal(false);
    auto *layout = new QGridLayout(this);
    AddLabel(*layout, 0, 0, "imFileLabel", QStringLiteral("Soubor: "))
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fileNameValue_ = AddLabel(*layout, 0, 1, "imFileNameValue", QStringLiteral("<žádný soubor>"));
    // A long path takes a second line instead of widening the window.
    fileNameValue_->setWordWrap(true);
    // Room for two lines is kept from the start, so the window does not grow when a long path
    // wraps.
    fileNameValue_->setMinimumHeight(2 * fileNameValue_->fontMetrics().lineSpacing());
    fileNameValue_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AddLabel(*layout, 1, 0, "imTotalLabel", QStringLiteral("Celkem: "));
    totalValue_ = AddLabel(*layout, 1, 1, "imTotalValue", QStringLiteral("0"));
    AddLabel(*layout, 2, 0, "imDuplicityLabel", QStringLiteral("Duplicity: "));
    duplicityValue_ = AddLabel(*layout, 2, 1, "imDuplicityValue", QStringLiteral("0"));
    AddLabel(*layout, 3, 0, "imAddedLabel", QStringLiteral("Přidáno:"));
    addedValue_ = AddLabel(*layout, 3, 1, "imAddedValue", QStringLiteral("0"));
    progressBar_->setObjectName(QStringLiteral("imProgressBar"));
    layout->addWidget(progressBar_, 4, 0, 1, 2);
    stopButton_->setObjectName(QStringLiteral("imStopButton"));
    stopButton_->setText(QStringLiteral("Přerušit"));
    layout->addWidget(stopButton_, 5, 0, 1, 2, Qt::AlignCenter);
    layout->setColumnStretch(1, 1);
    // One button serves both states: while the import runs it asks whether to stop; after Finish
    // it closes the dialog.
    connect(stopButton_, &QPushButton::clicked, this, [this] {
        if (running_) {
            AskToStop();
        } else {
            accept();
        }
    });
    // The width is fixed at 360; the height follows the layout.
    resize(360, sizeHint().height());
}

TImportCounts TImportForm::Run(const QString &filePath, const std::vector<TUserDictionaryRow> &rows,
                               TRecordStore &store, TKeywordIndex &keywords) {
    fileNameValue_->setText(filePath);
    // The total comes from the row count; the duplicates and added counts start at zero.
    counts_ = TImportCounts{static_cast<int>(rows.size()), 0, 0};
    ShowCounts(counts_);
    // RowDone adds one per call, so 250 rows fill the bar after 250 calls. With no rows, the range
    // 0..0 makes Qt draw a busy indicator.
    progressBar_->setRange(0, counts_.total);
    progressBar_->setValue(0);
    // Set before the import starts, so a click or Escape during the run asks whether to stop
    // instead of closing.
    running_ = true;
    try {
        Finish(ImportUserDictionary(rows, store, keywords, this));
    } catch (const TImportRowError &error) {
        // A row error carries the counts reached before it, so the display shows how far the
        // import got.
        Finish(error.Counts());
        ui_.ShowMessage(error.Message(), Caption, TMessageIcon::Error);
    } catch (const TDatabaseError &error) {
        // A database error carries no counts, so the last counts from RowDone stand.
        Finish(counts_);
        ui_.ShowMessage(error.Message(), Caption, TMessageIcon::Error);
    }
    return counts_;
}

void TImportForm::RowDone(const TImportCounts &counts) {
    counts_ = counts;
    ShowCounts(counts);
    // The bar counts calls, not the counts' content.
    progressBar_->setValue(progressBar_->value() + 1);
    // Without this, the window would not repaint and the stop button's click could not be handled
    // until the import ended.
    ui_.ProcessEvents();
}

void TImportForm::reject() {
    if (running_) {
        AskToStop();
    } else {
        QDialog::reject();
    }
}

void TImportForm::ShowCounts(const TImportCounts &counts) {
    totalValue_->setText(QString::number(counts.total));
    duplicityValue_->setText(QString::number(counts.duplicates));
    addedValue_->setText(QString::number(counts.added));
}

void TImportForm::AskToStop() {
    // Only a yes sets the flag, and nothing here resets it; that is why a form serves one run.
    if (ui_.AskYesNo(QStringLiteral("Přerušit import?"), Caption)) stopRequested_ = true;
}

void TImportForm::Finish(const TImportCounts &counts) {
    counts_ = counts;
    ShowCounts(counts);
    running_ = false;
    // From now on the button's handler calls accept().
    stopButton_->setText(QStringLiteral("OK"));
}
