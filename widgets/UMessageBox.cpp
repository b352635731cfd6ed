#include "widgets/UMessageBox.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace {

// Room for the window system's icon and buttons beside the caption.
constexpr int TitleBarControlsWidth = 120;

}  // namespace

QMessageBox::StandardButton ShowMessageBox(QWidget *parent, QMessageBox::Icon icon,
                                           const QString &title, const QString &text,
                                           QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, text, buttons, parent);
    // A message box sizes itself from its layout and ignores a minimum width set on it, so the
    // width goes in as a spacer below everything else.
    const int titleWidth =
        QFontMetrics(box.font()).horizontalAdvance(title) + TitleBarControlsWidth;
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
