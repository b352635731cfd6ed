#pragma once
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QWidget>

// The program's help: its pages in a browser with back, forward and the contents. A window of
// its own that takes no input away from the program; whoever shows it over a modal dialog
// makes the dialog its parent, or the dialog would block it.
class THelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget *parent = nullptr);

    // Shows the page, raises the window and gives it the focus.
    void ShowPage(const QUrl &page);
    QUrl Page() const { return browser_->source(); }
    QTextBrowser &Browser() { return *browser_; }

private:
    QToolButton *MakeButton(const char *name, const QString &caption, const QString &hint);

    QTextBrowser *browser_ = nullptr;
};
