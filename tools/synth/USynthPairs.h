#pragma once
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "engine/UPairValues.h"
#include "tools/synth/USynthWords.h"

// The translation pairs of a synthetic English–Czech dictionary, term by term: every English
// term is new, has one to three Czech translations (two on average) in several subject
// fields, and one term in ten is a phrase. Czech translations come back now and then, so the
// Czech side has terms with several translations too. Deterministic for a seed.
class TSynthPairs {
public:
    explicit TSynthPairs(std::uint64_t seed);

    // The pairs of the next English term, none of them a repeat of another.
    QList<TPairValues> NextTerm();

private:
    QString NewEnglishText(bool phrase);
    QString CzechText(bool phrase);
    int Field();

    TSynthRandom random_;
    TSynthWords english_;
    TSynthWords czech_;
    QSet<QString> englishTexts_;
    QStringList czechTexts_;
};
