#pragma once
#include <QObject>

// Clipboard capture and output, and the search history lists. The commands' check marks, the
// clipboard watcher and the history drop-down follow the announced values.
class TCaptureSettings : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Longest cleaned clipboard text, in UTF-16 code units, that capture takes over.
    int MaxFromClipboard() const { return maxFromClipboard_; }
    void SetMaxFromClipboard(int length) { maxFromClipboard_ = length; }
    // Search for text copied anywhere; switches the clipboard watcher.
    bool AutoFromClipboard() const { return autoFromClipboard_; }
    void SetAutoFromClipboard(bool on) {
        autoFromClipboard_ = on;
        emit autoFromClipboardChanged(on);
    }
    // Put the clicked translation into the clipboard.
    bool AutoIntoClipboard() const { return autoIntoClipboard_; }
    void SetAutoIntoClipboard(bool on) {
        autoIntoClipboard_ = on;
        emit autoIntoClipboardChanged(on);
    }
    // The most entries a history list keeps.
    int HistoryMax() const { return historyMax_; }
    void SetHistoryMax(int entries) { historyMax_ = entries; }
    // Rows of the working history list's drop-down.
    int HistoryShown() const { return historyShown_; }
    void SetHistoryShown(int rows) {
        historyShown_ = rows;
        emit historyShownChanged(rows);
    }
    // The history docks are shown; "Zobrazit/Skrýt historii" and its check mark follow it.
    bool ShowHistory() const { return showHistory_; }
    void SetShowHistory(bool on) {
        showHistory_ = on;
        emit showHistoryChanged(on);
    }

signals:
    void autoFromClipboardChanged(bool on);
    void autoIntoClipboardChanged(bool on);
    void historyShownChanged(int rows);
    void showHistoryChanged(bool on);

private:
    int maxFromClipboard_ = 1000;
    bool autoFromClipboard_ = false;
    bool autoIntoClipboard_ = true;
    int historyMax_ = 20;
    int historyShown_ = 20;
    bool showHistory_ = false;
};
