/*
 * Paints each result-tree node in three layers: the style's item background, yellow boxes behind
 * the occurrences of the highlight text, then the text drawn by the style in a colour chosen here.
 * The boxes and the bold font are used only for nodes of the searched side, which is read from the
 * context on every paint. Over the boxes the text is drawn a second time in navy, clipped to them.
 * TextRects repeats the painting's font and margin choices so that callers can find where the text
 * lies, including any part that runs past the item.
 */
#include "shell/UResultTreeDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QRegion>

#include "engine/UResultTreeModel.h"
#include "shell/UHighlightBoxes.h"

namespace {

const QColor HighlightColour(Qt::yellow);
// Yellow is light in every skin, so the text on it stays dark in every skin.
const QColor BoxTextColour(0x00, 0x00, 0x80);

// Falls back to the application style when the option has no widget, as for an option that is not
// built by a view.
const QStyle &StyleOf(const QStyleOptionViewItem &option) {
    return option.widget != nullptr ? *option.widget->style() : *QApplication::style();
}

// The style's text area, narrowed by the margin it keeps before and after the text.
QRect TextArea(const QStyleOptionViewItem &option, int &margin) {
    const QStyle &style = StyleOf(option);
    // The horizontal focus-frame margin plus one pixel is the inset the style keeps on each side
    // of the text, so boxes and text rectangles line up with the drawn letters.
    margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    return style.subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget);
}

}  // namespace

TResultTreeDelegate::TResultTreeDelegate(TResultTreeViewContext context,
                                         const QAbstractItemView &view)
    : context_(std::move(context)), view_(view) {}

bool TResultTreeDelegate::IsSearchedSide(const QModelIndex &index) const {
    // The model gives the node's side as an int under SideRole; it is compared with the side the
    // context reports at this moment, so a change of direction shows at the next repaint.
    return static_cast<TLanguageSide>(index.data(TResultTreeModel::SideRole).toInt()) ==
           context_.searchedSide();
}

void TResultTreeDelegate::initStyleOption(QStyleOptionViewItem *option,
                                          const QModelIndex &index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (IsSearchedSide(index)) {
        option->font.setBold(true);
        // The metrics must follow the bold font, or the style would measure and place the text
        // with the regular widths.
        option->fontMetrics = QFontMetrics(option->font);
    }
    // A null pixmap leaves the option as the base class set it, so such a node is drawn without a
    // decoration.
    const QPixmap picture = context_.picture(index.data(TResultTreeModel::ImageIndexRole).toInt());
    if (!picture.isNull()) {
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = QIcon(picture);
        option->decorationSize = picture.deviceIndependentSize().toSize();
    }
}

QColor TResultTreeDelegate::TextColour(const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const {
    // A selected row of a view without focus keeps its unselected colour.
    if (IsSelectedWithFocus(option)) {
        return option.palette.color(QPalette::Active, QPalette::HighlightedText);
    }
    return UnselectedTextColour(option, index);
}

QColor TResultTreeDelegate::UnselectedTextColour(const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const {
    // The skin says how the searched side stands out from the rest.
    return option.palette.color(IsSearchedSide(index) ? QPalette::Link : QPalette::Text);
}

bool TResultTreeDelegate::IsSelectedWithFocus(const QStyleOptionViewItem &option) const {
    return option.state.testFlag(QStyle::State_Selected) && view_.hasFocus();
}

void TResultTreeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const {
    // A copy is needed because the option passed in is const and the node's own settings must be
    // added to it before painting.
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStyle &style = StyleOf(item);
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, item.widget);

    QRegion boxes;
    if (IsSearchedSide(index)) {
        int margin = 0;
        const QRect area = TextArea(item, margin);
        const QRect row(area.left() + margin, item.rect.top(), area.width(), item.rect.height());
        for (const QRect &box :
             HighlightBoxes(item.text, context_.highlightText(), QFontMetrics(item.font), row,
                            context_.ignoresAccents())) {
            // Each box is clipped to the item, since text with no elision can run past it. The
            // union is kept so the navy pass can be clipped to exactly these areas.
            boxes += box.intersected(item.rect);
            painter->fillRect(box.intersected(item.rect), HighlightColour);
        }
    }

    // The background is down already; the text goes over the boxes in its own colour.
    QStyleOptionViewItem front = item;
    // CE_ItemViewItem would otherwise paint the selection and a background again over the yellow
    // boxes. The colour for the selected state is chosen here and passed in as the Text colour
    // instead.
    front.state &= ~QStyle::State_Selected;
    front.backgroundBrush = Qt::NoBrush;
    front.palette.setColor(QPalette::Text, TextColour(item, index));
    style.drawControl(QStyle::CE_ItemViewItem, &front, painter, front.widget);

    // Neither the selection's nor a dark skin's light text can be read on a yellow box.
    if (!boxes.isEmpty()) {
        front.palette.setColor(QPalette::Text, BoxTextColour);
        painter->save();
        painter->setClipRegion(boxes);
        style.drawControl(QStyle::CE_ItemViewItem, &front, painter, front.widget);
        painter->restore();
    }
}

QSize TResultTreeDelegate::sizeHint(const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const {
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    // A fixed height replaces only the height; the width still comes from the style.
    return nodeHeight_ > 0 ? QSize(size.width(), nodeHeight_) : size;
}

TNodeTextRects TResultTreeDelegate::TextRects(QStyleOptionViewItem option,
                                              const QModelIndex &index) const {
    initStyleOption(&option, index);
    int margin = 0;
    const QRect area = TextArea(option, margin);
    // Width is the text advance plus the margin on both sides, for example an advance of 80 with a
    // margin of 3 gives 86. Height is that of the text area.
    QRect full(area.topLeft(),
               QSize(QFontMetrics(option.font).horizontalAdvance(option.text) + 2 * margin,
                     area.height()));
    // In right-to-left layout the text starts at the right edge, so the rectangle is anchored
    // there.
    if (option.direction == Qt::RightToLeft) full.moveRight(area.right());
    // visible is the part of full that falls inside the item's text area; full is left unclipped.
    return {full.intersected(area), full};
}
