#pragma once
#include <QPlainTextEdit>
#include <QWidget>

// The diagnostics window: a read-only log of the lookup's errors, shown without modality.
// Lines reach it only while it is visible; the lookup's errors are dropped otherwise.
class TErrorLogForm : public QWidget {
    Q_OBJECT
public:
    explicit TErrorLogForm(QWidget *parent = nullptr);

    // Appends one line when the window is visible.
    void AddLine(const QString &line);
    const QPlainTextEdit &ErrorLogMemo() const { return *errorLogMemo_; }

private:
    QPlainTextEdit *errorLogMemo_;
};
