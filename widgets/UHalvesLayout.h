#pragma once
#include <QLayout>
#include <QList>

// Stacks two items: the first takes the upper half of the height, rounded half to even, the
// second the rest, whatever their size hints ask for. Made for two items; a third is not
// placed.
class THalvesLayout : public QLayout {
public:
    explicit THalvesLayout(QWidget *parent = nullptr);
    ~THalvesLayout() override;

    // QLayout
    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Both halves get the larger of the two sizes.
    QSize Stacked(QSize (QLayoutItem::*size)() const) const;

    QList<QLayoutItem *> items_;
};
