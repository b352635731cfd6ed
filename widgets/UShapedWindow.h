#pragma once
#include <QImage>
#include <QRect>
#include <QWidget>

// A frameless window above the others that shows a picture with see-through parts and never
// takes the keyboard focus. Where no compositor blends windows the transparent parts are cut
// away with a mask, which follows every new picture. Subclasses render the pictures.
class TShapedWindow : public QWidget {
    Q_OBJECT
public:
    explicit TShapedWindow(QWidget *parent = nullptr);

    // Where a window wanted at `wanted` lies when kept inside the available area of the
    // screen that holds its top left corner (the nearest screen when none does).
    static QPoint KeptOnScreen(const QRect &wanted);

protected:
    // Shows `picture` from now on; the window takes its size in device-independent pixels.
    void SetPicture(const QImage &picture);
    // An image to render the next picture in: transparent, at the window's pixel density.
    QImage BlankPicture(const QSize &size) const;
    void paintEvent(QPaintEvent *event) override;

private:
    bool composited_;
    QImage picture_;
};
