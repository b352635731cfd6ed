#pragma once
#include <QLineEdit>
#include <QObject>
#include <QTimer>
#include <functional>

#include "engine/UDictionary.h"
#include "engine/USettings.h"
#include "shell/UMainCommands.h"
#include "shell/UResultPanels.h"

// Connects the search box to the lookup: when a lookup starts (after a pause in typing, on
// Enter, on Start, from a tree entry), the search kind, word root, sort and direction
// commands, and the selection of the search text a while after a lookup. Main thread only.
class TSearchController : public QObject {
    Q_OBJECT
public:
    TSearchController(TDictionary &engine, QLineEdit &editTerm, TMainCommands &commands,
                      TResultPanels &panels, QObject *parent = nullptr);

    // Stops a running lookup and starts one for the text; an empty text does nothing.
    void StartSearch(const QString &text);
    // Puts the text into the search box as typing would: with incremental search a lookup
    // follows after the pause, also when the box held the same text already.
    void ReplaceSearchText(const QString &text);
    void SetSearchKind(TSearchKind kind);
    // Focuses the search box and selects its text. The box's keyboard layout follows as it
    // takes the focus, or at once when it has it already.
    void EditTermEnter();
    // Told whenever the search box takes the focus, with the side searched from, so that the
    // keyboard layout can follow the direction.
    void SetSideEntered(std::function<void(TLanguageSide)> entered) {
        sideEntered_ = std::move(entered);
    }
    // Makes the search box visible when it is not (its ribbon tab hidden); EditTermEnter
    // calls it first.
    void SetSearchBoxRevealer(std::function<void()> reveal) {
        revealSearchBox_ = std::move(reveal);
    }

    void StartExecute();
    // Reverses the direction: a running lookup is stopped and given a second to end; when it
    // has not ended by then, the direction stays.
    void ReverseDirectionExecute();
    void FindFromTreeviewExecute();

    const QTimer &IncrementalSearchTimer() const { return incrementalSearchTimer_; }
    const QTimer &AfterSearchSelectTimer() const { return afterSearchSelectTimer_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A change of the search box's text: the incremental delay starts anew (in the pattern
    // kind it stops), and so does the selection delay.
    void EditTermChange();
    bool EditTermKeyDown(const QKeyEvent &key);
    void IncrementalSearchTimerTimer();
    void AfterSearchSelectTimerTimer();
    void SetDirection(TDirection direction);
    void SearchingChanged(bool searching);
    void ShowSearchKind(TSearchKind kind);
    void ShowStartPictures();
    void ShowWordRoot(TWordRoot mode);
    void ShowDirection(TDirection direction);
    void BindCommands();
    void BindSettings();
    static void Restart(QTimer &timer);
    void TellSideEntered();

    TDictionary &engine_;
    TSearchSettings &search_;
    QLineEdit &editTerm_;
    TMainCommands &commands_;
    TResultPanels &panels_;
    QTimer incrementalSearchTimer_;
    QTimer afterSearchSelectTimer_;
    // Runs while a reversal waits for the stopped lookup to end.
    QTimer reversalGrace_;
    std::function<void()> revealSearchBox_;
    std::function<void(TLanguageSide)> sideEntered_;
};
