#pragma once
#include <QString>

enum class TMessageIcon { Error, Warning, Question, Information };

class TBusyHold;

// The engine's one way to the user. The desktop program answers with message boxes and its
// status bar; the command line writes to stderr; tests record what was said.
class TUserInterface {
public:
    virtual ~TUserInterface() = default;

    virtual void ShowMessage(const QString &text, const QString &caption, TMessageIcon icon) = 0;
    virtual bool AskYesNo(const QString &text, const QString &caption) = 0;
    // The first panel of the status bar.
    virtual void SetStatusText(const QString &text) = 0;
    virtual void ProcessEvents() = 0;
    // The Open dialog for dictionaries; an empty result when the user cancels.
    virtual QString PickDictionaryFile(const QString &currentFile,
                                       const QString &initialFolder) = 0;

protected:
    // Called when the first holder of the busy pointer comes and when the last one goes.
    virtual void ShowBusy(bool busy) = 0;

private:
    // Only holders count, so that every end matches a start of its own and a holder that
    // ends cannot take the pointer away from another.
    friend class TBusyHold;
    void AddBusyHolder() {
        if (busyHolders_++ == 0) ShowBusy(true);
    }
    void RemoveBusyHolder() {
        if (--busyHolders_ == 0) ShowBusy(false);
    }

    int busyHolders_ = 0;
};
