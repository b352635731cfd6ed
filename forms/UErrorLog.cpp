/*
 * Builds a top-level window filled edge to edge by one read-only plain-text log. Lines that arrive
 * while the window is hidden are discarded, not kept for a later show.
 */
#include "forms/UErrorLog.h"

#include <QVBoxLayout>

TErrorLogForm::TErrorLogForm(QWidget *parent)
    : QWidget(parent, Qt::Window), errorLogMemo_(new QPlainTextEdit(this)) {
    setWindowTitle(QStringLiteral("Diagnostika"));
    errorLogMemo_->setAccessibleName(QStringLiteral("Hlášení chyb"));
    errorLogMemo_->setReadOnly(true);
    errorLogMemo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    errorLogMemo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(errorLogMemo_);
    resize(520, 300);
}

void TErrorLogForm::AddLine(const QString &line) {
    // A hidden window keeps nothing: the line is simply dropped.
    if (isVisible()) errorLogMemo_->appendPlainText(line);
}
