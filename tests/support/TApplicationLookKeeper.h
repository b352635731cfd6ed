#pragma once
#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QToolTip>

// Puts the application's style, palette and style sheet back as they were, so that a test
// that applies a skin leaves the next test in the same process Qt's own look.
class TApplicationLookKeeper {
public:
    TApplicationLookKeeper()
        : style_(QApplication::style()->name()),
          palette_(QApplication::palette()),
          toolTipPalette_(QToolTip::palette()),
          styleSheet_(qApp->styleSheet()) {}
    ~TApplicationLookKeeper() {
        qApp->setStyleSheet(styleSheet_);
        QApplication::setStyle(style_);
        QApplication::setPalette(palette_);
        QToolTip::setPalette(toolTipPalette_);
    }
    TApplicationLookKeeper(const TApplicationLookKeeper &) = delete;
    TApplicationLookKeeper &operator=(const TApplicationLookKeeper &) = delete;

private:
    QString style_;
    QPalette palette_;
    QPalette toolTipPalette_;
    QString styleSheet_;
};
