/*
 * Draws every toolbar, language-pair and application picture at run time. A position picks the
 * drawing in RenderSmall, RenderLarge or RenderPair; CachedPixmap renders it at one scale and
 * keeps it in QPixmapCache under kind, position and scale, while the icon engine asks for it again
 * at each device-pixel size Qt requests. Application images bypass the cache and come out as plain
 * size × size pixels.
 */
#include "widgets/UPictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

#include "widgets/UApplicationPainter.h"
#include "widgets/UCommandPainter.h"
#include "widgets/UFlagPainter.h"
#include "widgets/UPictureCanvas.h"
#include "widgets/USubjectFieldPainter.h"

namespace {

using TRenderer = QImage (*)(int position, qreal scale);

QImage RenderSmall(int position, qreal scale) {
    return RenderPicture(TToolbarImages::Size, scale, [position](QPainter &p) {
        // Flags fill a 16 × 12 band two units down; fields 8–23 pass their index 0–15, the reserve
        // field draws as field 16, and every other position goes to PaintCommand.
        if (position >= TToolbarImages::FlagCzech && position <= TToolbarImages::FlagPolish) {
            PaintFlag(p, position, QRectF(0, 2, 16, 12));
        } else if (position >= TToolbarImages::FieldUser &&
                   position <= TToolbarImages::FieldCorrespondence) {
            PaintSubjectField(p, position - TToolbarImages::FieldUser);
        } else if (position == TToolbarImages::FieldReserve) {
            PaintSubjectField(p, 16);
        } else {
            PaintCommand(p, position);
        }
    });
}

QImage RenderLarge(int position, qreal scale) {
    return RenderPicture(TToolbarImages::LargeSize, scale, [position](QPainter &p) {
        // Doubles the 16-unit command drawings to fill 32 units; only the three large positions
        // draw anything.
        p.scale(2, 2);
        if (position == TToolbarImages::LargeStart) PaintCommand(p, TToolbarImages::Start);
        if (position == TToolbarImages::LargeStop) PaintCommand(p, TToolbarImages::Stop);
        if (position == TToolbarImages::LargeFont) PaintCommand(p, TToolbarImages::Font);
    });
}

QImage RenderPair(int position, qreal scale) {
    return RenderPicture(TLangCombImages::Size, scale, [position](QPainter &p) {
        const QRectF back(1, 4, 21, 14), front(10, 14, 21, 14);
        const int pair = position / 2;
        // Drawn between the flags so the shadow falls on the back flag and the front flag covers
        // the rest.
        const auto shadow = [&] { p.fillRect(front.translated(1, 1), QColor(0, 0, 0, 70)); };
        // The position < 0 test is needed because −1 / 2 is 0 in C++ and would pass for pair 0.
        if (position < 0 || pair >= TLangCombImages::PairCount) {
            PaintNeutralFlag(p, back, QColor(0xD0, 0xD0, 0xD0));
            shadow();
            PaintNeutralFlag(p, front, QColor(0xA8, 0xA8, 0xA8));
            return;
        }
        // Pair n joins language n + 1 (direction 0 starts from it) with Czech.
        const bool fromCzech = position % 2 == 1;
        // Position 5: pair 2, odd, so flag 3 goes behind and Czech (0) in front; position 4 swaps
        // them.
        PaintFlag(p, fromCzech ? pair + 1 : 0, back);
        shadow();
        PaintFlag(p, fromCzech ? 0 : pair + 1, front);
    });
}

qreal ScreenScale() {
    // 1.0 until a GUI application exists.
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QPixmap CachedPixmap(const char *kind, int position, qreal scale, TRenderer render) {
    const QString key = QStringLiteral("tolvan/%1/%2@%3").arg(kind).arg(position).arg(scale);
    QPixmap pixmap;
    // The cache may evict entries, so a miss renders again; the scale in the key keeps screen
    // densities apart.
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap::fromImage(render(position, scale));
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

// Draws the picture afresh for every size and pixel ratio asked for, so that dense screens
// get a drawing of their own, never an enlarged bitmap.
class TPictureIconEngine : public QIconEngine {
public:
    TPictureIconEngine(const char *kind, int position, int logicalSize, TRenderer render)
        : kind_(kind), position_(position), logicalSize_(logicalSize), render_(render) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatioF();
        // Asks for the rect's size in device pixels and marks the result with the same ratio, so
        // it fills the rect exactly.
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    // size is in device pixels.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        if (side <= 0) return {};
        // Scale comes from the shorter side: 24 device pixels for a 16-unit icon gives 1.5; the
        // ratio is reset because size is already in device pixels.
        QPixmap picture = CachedPixmap(kind_, position_, qreal(side) / logicalSize_, render_);
        picture.setDevicePixelRatio(1.0);
        // Only disabled pictures change, and only under a QApplication, through the style's
        // rendering for that mode; the state is ignored.
        if (mode != QIcon::Disabled || !qApp) return picture;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        // Only the logical size is listed; pixmap draws any other size on demand.
        return {QSize(logicalSize_, logicalSize_)};
    }
    QIconEngine *clone() const override { return new TPictureIconEngine(*this); }
    QString key() const override { return QStringLiteral("TolvanPicture"); }

private:
    const char *kind_;
    int position_;
    int logicalSize_;
    TRenderer render_;
};

QIcon PictureIcon(const char *kind, int position, int logicalSize, TRenderer render) {
    return QIcon(new TPictureIconEngine(kind, position, logicalSize, render));
}

QImage RenderApplicationPicture(int size, void (*paint)(QPainter &)) {
    const int designSize = 48;
    // Application drawings are designed at 48 units: size 16 gives scale 1/3; the ratio is reset
    // so the image is plainly size × size.
    QImage image = RenderPicture(designSize, static_cast<qreal>(size) / designSize, paint);
    image.setDevicePixelRatio(1.0);
    return image;
}

}  // namespace

QPixmap TToolbarImages::Pixmap(int position) {
    return CachedPixmap("small", position, ScreenScale(), RenderSmall);
}

QIcon TToolbarImages::Icon(int position) {
    return PictureIcon("small", position, Size, RenderSmall);
}

QPixmap TToolbarImages::LargePixmap(int position) {
    return CachedPixmap("large", position, ScreenScale(), RenderLarge);
}

QIcon TToolbarImages::LargeIcon(int position) {
    return PictureIcon("large", position, LargeSize, RenderLarge);
}

int TToolbarImages::FlagPosition(int language) {
    // Languages 0–6 keep their position; any other gives Blank.
    return language >= FlagCzech && language <= FlagPolish ? language : Blank;
}

int TToolbarImages::SubjectFieldPosition(int field) {
    // Field 3 gives 11; field 16 and negative or larger fields give FieldReserve, which
    // RenderSmall draws as field 16.
    return field >= 0 && field <= FieldCorrespondence - FieldUser ? FieldUser + field
                                                                  : FieldReserve;
}

QIcon TLangCombImages::Icon(int position) {
    return PictureIcon("pair", position, TLangCombImages::Size, RenderPair);
}

QPixmap TLangCombImages::Pixmap(int position) {
    return CachedPixmap("pair", position, ScreenScale(), RenderPair);
}

QIcon TApplicationImages::ApplicationIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(ApplicationImage(size)));
    return icon;
}

QImage TApplicationImages::ApplicationImage(int size) {
    return RenderApplicationPicture(size, PaintApplicationBook);
}

QImage TApplicationImages::DictionaryFileImage(int size) {
    return RenderApplicationPicture(size, PaintDictionaryDocument);
}
