#pragma once
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// The settings dialog's tab "Aplikace": the window caption's titles and what is known of the
// open dictionary.
class TSetupApplicationTab : public QWidget {
    Q_OBJECT
public:
    explicit TSetupApplicationTab(QWidget *parent = nullptr);

    QCheckBox *stChangeTitle;
    QLabel *stLang1Label;
    QLineEdit *stLang1Title;
    QLabel *stLang2Label;
    QLineEdit *stLang2Title;
    QLabel *stLangIconImage;
    QLabel *stOriginalDatabaseName;
    QLineEdit *stDataSource;
    QCheckBox *stDatabaseFileReadOnly;
    // Shows the dictionary's properties.
    QPushButton *Button1;
};
