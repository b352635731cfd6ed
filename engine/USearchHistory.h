#pragma once
#include <QObject>
#include <QStringList>
#include <cstdint>

#include "engine/UCaptureSettings.h"
#include "engine/ULanguageSide.h"
#include "engine/USearchSettings.h"
#include "engine/UStoredProperties.h"

// Which history of a language: the texts of standard lookups or of pattern lookups.
enum class THistoryKind : std::uint8_t { Normal, Pattern };

// The search history: per language a list of standard and a list of pattern lookups, newest
// first, held in the stored properties so that the profile keeps them. Every list keeps at
// most HistoryMax texts. Main thread only.
class TSearchHistory : public QObject {
    Q_OBJECT
public:
    TSearchHistory(TStoredProperties &stored, const TCaptureSettings &capture,
                   const TSearchSettings &search, QObject *parent = nullptr);

    // A lookup of the text started in the current direction: it goes first into the list of
    // that language and kind, unless the list holds it already (case counts). The whole-field
    // kind records nothing.
    void Record(const QString &text, TSearchKind kind);
    const QStringList &List(TLanguageSide side, THistoryKind kind) const;
    // The list the search box offers: the one of the current direction and search kind.
    const QStringList &WorkingList() const;

signals:
    void listChanged(TLanguageSide side, THistoryKind kind);

private:
    TStoredProperties &stored_;
    const TCaptureSettings &capture_;
    const TSearchSettings &search_;
};
