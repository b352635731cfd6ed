/*
 * Turns the pair number, the language IDs and the direction titles, together with the caption
 * source's direction, into the icon index and caption it emits. Titles are computed from the IDs
 * in force when they are set, so changing an ID later leaves them unchanged.
 */
#include "engine/ULanguagePair.h"

#include "engine/ULanguages.h"

TLanguagePair::TLanguagePair(const TCaptionSource &captionSource, QObject *parent)
    : QObject(parent), captionSource_(captionSource) {}

void TLanguagePair::SetLangCombination(int pair) {
    if (pair == langCombination_) return;
    // Stored before the caption is applied, so the icon shows the new pair, not the old one.
    langCombination_ = pair;
    // Both titles are recomputed from the current IDs; the second one puts the languages in
    // reverse order.
    SetLang1Title(QString());
    SetLang2Title(QString());
    ApplyWindowTitle(changeTitle_);
}

void TLanguagePair::SetLang1Id(int languageId) {
    lang1Id_ = languageId;
    emit lang1IdChanged(languageId);
}

void TLanguagePair::SetLang2Id(int languageId) {
    lang2Id_ = languageId;
    emit lang2IdChanged(languageId);
}

void TLanguagePair::SetLang1Title(const QString &title) {
    lang1Title_ = title.isEmpty() ? Languages::DirectionTitle(lang1Id_, lang2Id_) : title;
}

void TLanguagePair::SetLang2Title(const QString &title) {
    lang2Title_ = title.isEmpty() ? Languages::DirectionTitle(lang2Id_, lang1Id_) : title;
}

void TLanguagePair::ApplyWindowTitle(bool changeTitle) {
    changeTitle_ = changeTitle;
    emit pairIconChanged(GetPairIcon());
    emit windowCaptionChanged(WindowCaption());
}

int TLanguagePair::GetPairIcon() const {
    // Pair 3 with a direction whose value is 1 gives 2 × 3 + 1 = 7.
    return 2 * langCombination_ + static_cast<int>(captionSource_.Direction());
}

QString TLanguagePair::WindowCaption() const {
    if (changeTitle_) {
        // Only FromLang2 picks the second title; any other direction shows the first.
        return captionSource_.Direction() == TDirection::FromLang2 ? lang2Title_ : lang1Title_;
    }
    return captionSource_.ApplicationTitle() + QLatin1Char(' ') +
           captionSource_.OriginalDatabaseName();
}
