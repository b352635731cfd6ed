#pragma once
#include <QString>
#include <cstdint>

// Search kinds: the whole field (finds nothing), the beginning of the term, a pattern.
enum TSearchKind : std::uint8_t {
    SearchKindEntire = 0,
    SearchKindBeginning = 1,
    SearchKindAny = 2
};
// Word-root modes: off; left keeps the beginning (drops the last character at each retry);
// right keeps the end (drops the first character).
enum TWordRoot : std::uint8_t { WordRootOff = 0, WordRootLeft = 1, WordRootRight = 2 };

// The search a worker runs, taken on the main thread while no worker runs.
struct TSearchSnapshot {
    QString text;
    int direction = 0;
    int searchKind = SearchKindBeginning;
    int wordRoot = WordRootOff;
};

// The search workers' shared record. The hand-over slots name the ID being added on the main
// thread; the phrase keyword slot is written before the phrase worker starts. The counters
// live on the main thread. The snapshot (direction to search text) is written only while no
// worker runs and read by the workers.
struct TSearchParams {
    std::int32_t termIdSlot = 0;
    std::int32_t phraseKeywordSlot = 0;
    std::int32_t phraseIdSlot = 0;
    std::int32_t termsAdded = 0;
    std::int32_t phrasesAdded = 0;
    std::int32_t termLines = 0;
    std::int32_t phraseLines = 0;
    std::uint8_t direction = 0;
    std::uint8_t searchKind = SearchKindBeginning;
    std::uint8_t wordRoot = WordRootOff;
    QString searchText;

    TSearchSnapshot Snapshot() const { return {searchText, direction, searchKind, wordRoot}; }
};
