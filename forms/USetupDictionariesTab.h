#pragma once
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "common/UUtility.h"

// The settings dialog's tab "Slovníky": a ticked line for each available subject field.
class TSetupDictionariesTab : public QWidget {
    Q_OBJECT
public:
    explicit TSetupDictionariesTab(QWidget *parent = nullptr);

    // One line per available field, in field order, ticked when it is selected.
    void ShowSubjectFields(TSmallSet available, TSmallSet selected);
    // The fields of the ticked lines.
    TSmallSet TickedSubjectFields() const;

    QListWidget *DictionariesListView;
    QPushButton *SelectAllButton;
    QPushButton *SelectNoneButton;

private:
    void TickAll(bool ticked);
};
