#pragma once
#include <QLayout>
#include <QList>

// Lays out a ribbon group's content in columns of equal height: a large item fills a column of
// its own, small items stack in columns of up to three rows in the order they were added.
// Hidden widgets take no room and the items after them move up, so the columns never show
// holes.
class TRibbonGroupLayout : public QLayout {
public:
    enum class TItemKind { Small, Large, Separator };

    explicit TRibbonGroupLayout(QWidget *parent = nullptr);
    ~TRibbonGroupLayout() override;

    void AddWidgetOfKind(QWidget *widget, TItemKind kind);

    // QLayout
    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

    static constexpr int RowsPerColumn = 3;

private:
    struct TEntry {
        QLayoutItem *item;
        TItemKind kind;
    };
    struct TColumn {
        QList<QLayoutItem *> items;
        bool fullHeight = false;
        int width = 0;
    };

    QList<TColumn> Columns() const;
    int RowHeight() const;
    int ContentHeight() const;

    QList<TEntry> entries_;
};
