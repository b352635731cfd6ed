/*
 * Builds the language tables once, on first use, and answers lookups from them. Every text comes
 * from the record at index 0, while the locale and character set come from the language's own
 * record. An identifier outside 0..8 gives an empty text or zero.
 */
#include "engine/ULanguages.h"

namespace {

TTextParams BuildTextParams() {
    TTextParams params;
    TTextParam &czech = params[0];
    czech.names = {"Čeština",  "Angličtina", "Němčina", "Francouzština", "Ruština", "Španělština",
                   "Polština", "",           ""};
    czech.countryForms = {"Česko",  "Anglicko", "Německo", "Francouzsko", "Rusko", "Španělsko",
                          "Polsko", "",         ""};
    czech.adjectives = {"český",  "anglický", "německý", "francouzský", "ruský", "španělský",
                        "polský", "",         ""};
    czech.adverbs = {"česky",  "anglicky", "německy", "francouzsky", "rusky", "španělsky",
                     "polsky", "",         ""};
    czech.subjectFields = {"Uživatelský", "Všeobecný",    "Rozšířený",    "Konverzace",
                           "Technický",   "Strojírenský", "Stavební",     "Elektrotechnický",
                           "Právnický",   "Lékařský",     "Přírodovědný", "Humanitní",
                           "Speciální",   "Vojenský",     "Amerikanizmy", "Korespondence",
                           "<rezerva>"};
    // Only the first seven records get a locale and a character set; records 7 and 8 keep zero.
    constexpr std::array<std::uint32_t, 7> localeIds = {1029, 1033, 1031, 1036, 1049, 1034, 1045};
    constexpr std::array<std::uint8_t, 7> charSets = {238, 238, 238, 0, 204, 0, 0};
    for (size_t i = 0; i < localeIds.size(); ++i) {
        params[i].localeId = localeIds[i];
        params[i].charSet = charSets[i];
    }
    return params;
}

bool IsLanguage(int id) {
    return id >= 0 && id < LanguageSlots;
}

}  // namespace

const TTextParams &TextParams() {
    // A function-local static, so C++ initialises it once, on the first call, and every later call
    // returns the same tables.
    static const TTextParams params = BuildTextParams();
    return params;
}

namespace Languages {

QString Name(int languageId) {
    return IsLanguage(languageId) ? TextParams()[0].names[languageId] : QString();
}

QString CountryForm(int languageId) {
    return IsLanguage(languageId) ? TextParams()[0].countryForms[languageId] : QString();
}

QString Adjective(int languageId) {
    return IsLanguage(languageId) ? TextParams()[0].adjectives[languageId] : QString();
}

QString Adverb(int languageId) {
    return IsLanguage(languageId) ? TextParams()[0].adverbs[languageId] : QString();
}

std::uint32_t LocaleId(int languageId) {
    // Unlike the texts, these come from the language's own record.
    return IsLanguage(languageId) ? TextParams()[languageId].localeId : 0;
}

std::uint8_t CharSet(int languageId) {
    return IsLanguage(languageId) ? TextParams()[languageId].charSet : 0;
}

QString SubjectFieldName(int fieldIndex) {
    return fieldIndex >= 0 && fieldIndex < SubjectFieldCount
               ? TextParams()[0].subjectFields[fieldIndex]
               : QString();
}

QString DirectionTitle(int fromLanguageId, int toLanguageId) {
    // DirectionTitle(1, 0) gives "Anglicko" + "-" + "český". An identifier without an entry leaves
    // its part empty, so the result is at least "-".
    return CountryForm(fromLanguageId) + QLatin1Char('-') + Adjective(toLanguageId);
}

}  // namespace Languages
