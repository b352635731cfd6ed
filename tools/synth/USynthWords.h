#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <random>

// Deterministic random numbers: the same seed gives the same dictionary on every machine,
// since only the engine's raw output is used, never a library distribution.
class TSynthRandom {
public:
    explicit TSynthRandom(std::uint64_t seed) : engine_(seed) {}
    // A number from 0 to n - 1; n > 0.
    std::uint64_t Below(std::uint64_t n) { return engine_() % n; }
    // True in about percent cases of a hundred.
    bool Chance(int percent) { return Below(100) < static_cast<std::uint64_t>(percent); }
    template <typename T>
    const T &Pick(const QList<T> &list) {
        return list[static_cast<qsizetype>(Below(static_cast<std::uint64_t>(list.size())))];
    }

private:
    std::mt19937_64 engine_;
};

// Makes words of one language from syllables: words share roots, so many begin alike as in a
// real dictionary, and a few common real words come back often enough to fill phrase lists.
class TSynthWords {
public:
    enum class TLanguage { English, Czech };
    TSynthWords(TLanguage language, TSynthRandom &random);

    // A word of 1 to about 15 characters, built on one of the shared roots.
    QString Word();
    // A phrase of 2 to 4 words; some of them common real words.
    QString Phrase();

private:
    QString Syllable();
    QString PhraseWord();

    TSynthRandom &random_;
    QStringList onsets_;
    QStringList vowels_;
    QStringList codas_;
    QStringList suffixes_;
    QStringList common_;
    QStringList roots_;
};
