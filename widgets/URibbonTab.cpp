#include "widgets/URibbonTab.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

constexpr int ScrollButtonWidth = 14;

}  // namespace

TRibbonTab::TRibbonTab(QWidget *parent)
    : QWidget(parent),
      scrollArea_(new QScrollArea(this)),
      strip_(new QWidget),
      stripLayout_(new QHBoxLayout(strip_)),
      scrollLeftButton_(MakeScrollButton(Qt::LeftArrow, -1)),
      scrollRightButton_(MakeScrollButton(Qt::RightArrow, 1)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    stripLayout_->setContentsMargins(2, 0, 2, 0);
    stripLayout_->setSpacing(2);
    stripLayout_->addStretch(1);

    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(strip_);
    // The page paints the background gradient; everything above it stays transparent.
    scrollArea_->viewport()->setAutoFillBackground(false);
    strip_->setAutoFillBackground(false);
    scrollArea_->viewport()->installEventFilter(this);
    // Groups that change their width make the strip ask for a new layout.
    strip_->installEventFilter(this);

    QScrollBar *bar = scrollArea_->horizontalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, &TRibbonTab::UpdateScrollButtons);
    connect(bar, &QScrollBar::valueChanged, this, &TRibbonTab::UpdateScrollButtons);
    UpdateScrollButtons();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && strip_->isAncestorOf(now)) scrollArea_->ensureWidgetVisible(now, 0, 0);
    });
}

QToolButton *TRibbonTab::MakeScrollButton(Qt::ArrowType arrow, int direction) {
    auto *button = new QToolButton(this);
    button->setArrowType(arrow);
    // An arrow alone says nothing to a screen reader.
    button->setAccessibleName(direction < 0 ? QStringLiteral("Posunout skupiny doleva")
                                            : QStringLiteral("Posunout skupiny doprava"));
    button->setAutoRaise(true);
    // Opaque, so the arrow stands out from the groups scrolling beneath it.
    button->setAutoFillBackground(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    connect(button, &QToolButton::clicked, this,
            [this, direction] { ScrollBy(direction * scrollArea_->viewport()->width() / 3); });
    return button;
}

TRibbonGroup &TRibbonTab::AddGroup(const QString &caption, const QString &barName) {
    const int beforeStretch = stripLayout_->count() - 1;
    auto *group = new TRibbonGroup(caption, strip_);
    group->setObjectName(barName);
    if (!groups_.isEmpty()) {
        auto *line = new QFrame(strip_);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Plain);
        line->setForegroundRole(QPalette::Mid);
        stripLayout_->insertWidget(beforeStretch, line);
    }
    stripLayout_->insertWidget(stripLayout_->count() - 1, group);
    groups_.append(group);
    updateGeometry();
    return *group;
}

QSize TRibbonTab::sizeHint() const {
    return QSize(strip_->sizeHint().width(), strip_->sizeHint().height());
}

// Narrow windows are fine: groups collapse, and the page scrolls when that is not enough.
QSize TRibbonTab::minimumSizeHint() const {
    return QSize(3 * ScrollButtonWidth, strip_->sizeHint().height());
}

// The first groups keep their controls for as long as they fit; a group that cannot expand
// keeps all after it collapsed, so they collapse last first and expand in reverse.
void TRibbonTab::FitGroups() {
    int needed = strip_->sizeHint().width();
    for (const TRibbonGroup *group : groups_)
        needed += group->CollapsedWidth() - group->sizeHint().width();
    int expanded = 0;
    for (; expanded < groups_.size(); ++expanded) {
        const TRibbonGroup *group = groups_[expanded];
        const int growth = group->ExpandedWidth() - group->CollapsedWidth();
        if (needed + growth > width()) break;
        needed += growth;
    }
    for (int i = 0; i < groups_.size(); ++i) groups_[i]->SetCollapsed(i >= expanded);
}

void TRibbonTab::ScrollBy(int pixels) {
    QScrollBar *bar = scrollArea_->horizontalScrollBar();
    bar->setValue(bar->value() + pixels);
}

void TRibbonTab::UpdateScrollButtons() {
    const QScrollBar *bar = scrollArea_->horizontalScrollBar();
    scrollLeftButton_->setVisible(bar->value() > bar->minimum());
    scrollRightButton_->setVisible(bar->value() < bar->maximum());
}

bool TRibbonTab::eventFilter(QObject *watched, QEvent *event) {
    if (watched == scrollArea_->viewport() && event->type() == QEvent::Wheel) {
        const QPoint delta = static_cast<QWheelEvent *>(event)->angleDelta();
        // Both wheel directions move sideways; the page never scrolls vertically.
        ScrollBy(-(delta.y() != 0 ? delta.y() : delta.x()) / 2);
        return true;
    }
    if (watched == strip_ && event->type() == QEvent::LayoutRequest) FitGroups();
    return QWidget::eventFilter(watched, event);
}

void TRibbonTab::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    FitGroups();
    scrollArea_->setGeometry(rect());
    scrollLeftButton_->setGeometry(0, 0, ScrollButtonWidth, height());
    scrollRightButton_->setGeometry(width() - ScrollButtonWidth, 0, ScrollButtonWidth, height());
    scrollLeftButton_->raise();
    scrollRightButton_->raise();
}

// A gentle gradient from the palette's light shade down to the window colour, with a line
// below, so a skin changes it through the palette alone.
void TRibbonTab::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, palette().color(QPalette::Light));
    gradient.setColorAt(1, palette().color(QPalette::Window));
    painter.fillRect(rect(), gradient);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, height() - 1, width(), height() - 1);
}
