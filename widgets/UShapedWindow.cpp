/*
 * Shows a picture in a frameless, always-on-top tool window that is never activated or focused. A
 * subclass renders into an image from BlankPicture and passes it to SetPicture. SetPicture stores
 * the image and fixes the window to its device-independent size. When no compositor was found at
 * construction, SetPicture also masks the window to the opaque pixels. paintEvent then copies the
 * stored picture, and the static KeptOnScreen clamps positions with ScreenNear.
 */
#include "widgets/UShapedWindow.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <limits>

#include "widgets/UCompositorCheck.h"

namespace {

// Off every screen, the screen at least Manhattan distance wins: for (-50, 100) and a screen
// spanning x 0–1919, the clamped point is (0, 100), distance 50.
QScreen *ScreenNear(const QPoint &point) {
    if (QScreen *screen = QGuiApplication::screenAt(point)) return screen;
    QScreen *nearest = QGuiApplication::primaryScreen();
    int best = std::numeric_limits<int>::max();
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        const QPoint inside(qBound(area.left(), point.x(), area.right()),
                            qBound(area.top(), point.y(), area.bottom()));
        const int distance = (point - inside).manhattanLength();
        if (distance < best) {
            best = distance;
            nearest = screen;
        }
    }
    return nearest;
}

// The pixels of `picture` that show, in device-independent pixels.
QRegion PaintedRegion(const QImage &picture) {
    // A 200 × 100 image at pixel ratio 2 is 100 × 50 logically; the mask comes from a copy scaled
    // to that, matching widget coordinates.
    const QSize size = picture.deviceIndependentSize().toSize();
    const QImage logical =
        picture.size() == size ? picture : picture.scaled(size, Qt::IgnoreAspectRatio);
    const QRegion region(QBitmap::fromImage(logical.createAlphaMask()));
    // An empty mask would be no mask at all, showing the whole window: a region beside the
    // window hides all of it.
    return region.isEmpty() ? QRegion(-1, -1, 1, 1) : region;
}

}  // namespace

TShapedWindow::TShapedWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus),
      composited_(DesktopComposites()) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    if (composited_) setAttribute(Qt::WA_TranslucentBackground);
}

QPoint TShapedWindow::KeptOnScreen(const QRect &wanted) {
    const QScreen *screen = ScreenNear(wanted.topLeft());
    if (!screen) return wanted.topLeft();
    const QRect area = screen->availableGeometry();
    // A window larger than the area keeps its top left corner inside.
    const int x = qMax(area.left(), qMin(wanted.left(), area.right() + 1 - wanted.width()));
    const int y = qMax(area.top(), qMin(wanted.top(), area.bottom() + 1 - wanted.height()));
    return QPoint(x, y);
}

void TShapedWindow::SetPicture(const QImage &picture) {
    picture_ = picture;
    const QSize size = picture.deviceIndependentSize().toSize();
    if (this->size() != size) setFixedSize(size);
    if (!composited_) setMask(PaintedRegion(picture));
    update();
}

QImage TShapedWindow::BlankPicture(const QSize &size) const {
    const qreal scale = devicePixelRatioF();
    QImage picture(size * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    return picture;
}

void TShapedWindow::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // Source mode writes the picture's alpha as it stands instead of blending it over what the
    // window already held.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), picture_);
}
