#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QWidget>

// The settings dialog's tab "Výslovnost": the speech character and what it does.
class TSetupSpeechTab : public QWidget {
    Q_OBJECT
public:
    explicit TSetupSpeechTab(QWidget *parent = nullptr);

    QCheckBox *stLang1Say;
    QCheckBox *stLang2Say;
    QComboBox *stCharacterName;
    QCheckBox *stSoundEffects;
    QCheckBox *stPlayGreetings;
    QCheckBox *stShowBalloon;
    QCheckBox *stShowGesture;
    QCheckBox *stFollowText;
};
