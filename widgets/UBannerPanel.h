#pragma once
#include <QTextBrowser>

// The banner at the bottom of the main window: a page built into the program, without scroll
// bars. It runs no scripts and loads nothing from outside, not even a picture a page names.
class TBannerPanel : public QTextBrowser {
    Q_OBJECT
public:
    static const QUrl Page;

    explicit TBannerPanel(QWidget *parent = nullptr);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};
