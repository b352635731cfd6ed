#pragma once
#include <QObject>

#include "engine/USearchParams.h"

// What the search controller keeps between lookups: direction, search kind, word root, sort,
// accents ignored or not, and the automatic start and selection with their pauses. Every setter
// announces the new value, so the commands' check marks, the timers and the caption follow it.
class TSearchSettings : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    TDirection Direction() const { return direction_; }
    void SetDirection(TDirection direction) {
        direction_ = direction;
        emit directionChanged(direction);
    }
    TSearchKind SearchKind() const { return searchKind_; }
    void SetSearchKind(TSearchKind kind) {
        searchKind_ = kind;
        emit searchKindChanged(kind);
    }
    TWordRoot WordRoot() const { return wordRoot_; }
    void SetWordRoot(TWordRoot mode) {
        wordRoot_ = mode;
        emit wordRootChanged(mode);
    }
    bool Sort() const { return sort_; }
    void SetSort(bool ascending) {
        sort_ = ascending;
        emit sortChanged(ascending);
    }
    // Lookups find "dům" for "dum": accents (and case) are ignored.
    bool IgnoreDiacritics() const { return ignoreDiacritics_; }
    void SetIgnoreDiacritics(bool on) {
        ignoreDiacritics_ = on;
        emit ignoreDiacriticsChanged(on);
    }
    bool IncrementalSearch() const { return incrementalSearch_; }
    void SetIncrementalSearch(bool on) {
        incrementalSearch_ = on;
        emit incrementalSearchChanged(on);
    }
    // Milliseconds; also the interval of the automatic-search timer.
    int IncrementalSearchDelay() const { return incrementalSearchDelay_; }
    void SetIncrementalSearchDelay(int ms) {
        incrementalSearchDelay_ = ms;
        emit incrementalSearchDelayChanged(ms);
    }
    bool AfterSearchSelect() const { return afterSearchSelect_; }
    void SetAfterSearchSelect(bool on) {
        afterSearchSelect_ = on;
        emit afterSearchSelectChanged(on);
    }
    // Milliseconds; also the interval of the selection timer.
    int AfterSearchSelectDelay() const { return afterSearchSelectDelay_; }
    void SetAfterSearchSelectDelay(int ms) {
        afterSearchSelectDelay_ = ms;
        emit afterSearchSelectDelayChanged(ms);
    }

signals:
    void directionChanged(TDirection direction);
    void searchKindChanged(TSearchKind kind);
    void wordRootChanged(TWordRoot mode);
    void sortChanged(bool ascending);
    void ignoreDiacriticsChanged(bool on);
    void incrementalSearchChanged(bool on);
    void incrementalSearchDelayChanged(int ms);
    void afterSearchSelectChanged(bool on);
    void afterSearchSelectDelayChanged(int ms);

private:
    TDirection direction_ = TDirection::FromLang1;
    TSearchKind searchKind_ = TSearchKind::Beginning;
    TWordRoot wordRoot_ = TWordRoot::Left;
    bool sort_ = true;
    bool ignoreDiacritics_ = false;
    bool incrementalSearch_ = true;
    int incrementalSearchDelay_ = 800;
    bool afterSearchSelect_ = true;
    int afterSearchSelectDelay_ = 3000;
};
