#pragma once
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

// A framed group of radio buttons chosen by item index, laid out in columns. Index -1 means
// no choice: nothing is shown as chosen, and a user's click chooses again.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString &caption, const QStringList &items, int columns = 1,
                QWidget *parent = nullptr);

    int ItemIndex() const { return buttons_.checkedId(); }
    // An index outside the items clears the choice.
    void SetItemIndex(int index);
    void SetItemText(int index, const QString &text);
    QRadioButton *Item(int index) const;

private:
    QButtonGroup buttons_;
};
