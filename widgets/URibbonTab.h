#pragma once
#include <QHBoxLayout>
#include <QList>
#include <QScrollArea>
#include <QToolButton>
#include <QWidget>

#include "widgets/URibbonGroup.h"

// One page of the ribbon: titled groups side by side with thin lines between them. When the
// page is narrower than its groups, the last groups collapse into single buttons that drop them
// down, and expand again in reverse order as it widens. Only when even that is too wide does
// the page scroll sideways, by arrow buttons at its edges, by the mouse wheel and to the control
// that takes the focus.
class TRibbonTab : public QWidget {
    Q_OBJECT
public:
    explicit TRibbonTab(QWidget *parent = nullptr);

    // barName becomes the group's objectName.
    TRibbonGroup &AddGroup(const QString &caption, const QString &barName);
    int GroupCount() const { return int(groups_.size()); }
    TRibbonGroup &Group(int i) { return *groups_.at(i); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FitGroups();
    QToolButton *MakeScrollButton(Qt::ArrowType arrow, int direction);
    void ScrollBy(int pixels);
    void UpdateScrollButtons();

    QScrollArea *scrollArea_;
    QWidget *strip_;
    QHBoxLayout *stripLayout_;
    QToolButton *scrollLeftButton_;
    QToolButton *scrollRightButton_;
    QList<TRibbonGroup *> groups_;
};
