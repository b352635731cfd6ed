#pragma once
#include <QObject>
#include <QString>

// The speech character and what it does when it pronounces an entry. Only the character's
// name is announced (the character is reloaded); the flags are read when it is next used.
class TSpeechSettings : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QString &CharacterName() const { return characterName_; }
    void SetCharacterName(const QString &name) {
        characterName_ = name;
        emit characterNameChanged(name);
    }
    bool Lang1Say() const { return lang1Say_; }
    void SetLang1Say(bool on) { lang1Say_ = on; }
    bool Lang2Say() const { return lang2Say_; }
    void SetLang2Say(bool on) { lang2Say_ = on; }
    bool SoundEffects() const { return soundEffects_; }
    void SetSoundEffects(bool on) { soundEffects_ = on; }
    bool ShowGesture() const { return showGesture_; }
    void SetShowGesture(bool on) { showGesture_ = on; }
    bool ShowBalloon() const { return showBalloon_; }
    void SetShowBalloon(bool on) { showBalloon_ = on; }
    bool PlayGreetings() const { return playGreetings_; }
    void SetPlayGreetings(bool on) { playGreetings_ = on; }
    bool FollowText() const { return followText_; }
    void SetFollowText(bool on) { followText_ = on; }

signals:
    void characterNameChanged(const QString &name);

private:
    QString characterName_ = QStringLiteral("Genie");
    bool lang1Say_ = true;
    bool lang2Say_ = false;
    bool soundEffects_ = true;
    bool showGesture_ = true;
    bool showBalloon_ = true;
    bool playGreetings_ = true;
    bool followText_ = true;
};
