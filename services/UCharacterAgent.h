#pragma once
#include <QObject>
#include <QPoint>
#include <QString>
#include <optional>

// What the program asks of the speech character: a figure on the desktop that shows itself,
// points, speaks with a voice and a balloon, and leaves. Requests are queued and carried out
// in turn; each gets an identifier that requestComplete reports once it has ended, also when
// StopAll cut it short. A character that is not loaded takes no requests and reports none.
class TCharacterAgent : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Loads the named figure and switches the character on; false when there is no such
    // figure or no way to show one, and the character stays off.
    virtual bool Load(const QString &characterName) = 0;
    // Switches the character off at once; queued requests are dropped unreported.
    virtual void Unload() = 0;
    virtual bool IsLoaded() const = 0;
    // The loaded figure's own name.
    virtual QString Name() const = 0;

    virtual int Show() = 0;
    virtual int Hide(bool fast) = 0;
    virtual int Play(const QString &animation) = 0;
    virtual int GestureAt(QPoint screenPoint) = 0;
    // The text may carry the speech tags \Pit=N\, \Spd=N\ and \Chr="Monotone"\.
    virtual int Speak(const QString &text) = 0;
    virtual void StopAll() = 0;

    virtual void MoveTo(QPoint topLeft) = 0;
    virtual int Width() const = 0;
    // The voice's base speed (words per minute) and pitch (0-100) of the loaded figure.
    virtual int Speed() const = 0;
    virtual int Pitch() const = 0;

    // Chooses the voice of a language (a Windows language identifier such as 1029). When no
    // voice of that language is installed, returns why, and the voice in use stays.
    virtual std::optional<QString> SetLanguage(int languageId) = 0;
    // Where the voices would have to be installed, for the message about a missing one.
    virtual QString VoiceFolder() const = 0;

    virtual void SetBalloonVisible(bool visible) = 0;
    virtual void SetBalloonFont(const QString &family) = 0;
    virtual void SetSoundEffects(bool on) = 0;

signals:
    void requestComplete(int requestId);
};
