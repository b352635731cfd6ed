#pragma once
#include <QFont>
#include <QString>

#include "widgets/UShapedWindow.h"

// The speech character's balloon: the text, wrapped, in a rounded box whose tail points at
// the figure. Call PlaceBy after SetText and whenever the figure moves: the picture depends
// on where the balloon fits.
class TCharacterBalloon : public TShapedWindow {
    Q_OBJECT
public:
    explicit TCharacterBalloon(QWidget *parent = nullptr);

    void SetText(const QString &text, const QFont &font);
    QString Text() const { return text_; }
    // Places the balloon above `figure` (a rect in screen coordinates), or below it where
    // there is no room above, inside the screen's available area.
    void PlaceBy(const QRect &figure);

private:
    QString text_;
    QFont font_;
};
