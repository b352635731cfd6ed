#pragma once
#include <QString>
#include <array>
#include <cstdint>

inline constexpr int LanguageSlots = 9;
inline constexpr int SubjectFieldCount = 17;

// The texts of the user interface in one language, and that language's own locale and font
// character set. Only the Czech record (index 0, the interface language) carries texts.
struct TTextParam {
    std::array<QString, LanguageSlots> names;
    std::array<QString, LanguageSlots> countryForms;
    std::array<QString, LanguageSlots> adjectives;
    std::array<QString, LanguageSlots> adverbs;
    std::array<QString, SubjectFieldCount> subjectFields;
    std::uint32_t localeId = 0;
    std::uint8_t charSet = 0;
};

using TTextParams = std::array<TTextParam, LanguageSlots>;

// The fixed tables, indexed by language identifier 0..8.
const TTextParams &TextParams();

// Lookups by language identifier or subject-field index; an identifier without an entry
// gives empty texts and zero codes.
namespace Languages {
QString Name(int languageId);
QString CountryForm(int languageId);
QString Adjective(int languageId);
QString Adverb(int languageId);
std::uint32_t LocaleId(int languageId);
std::uint8_t CharSet(int languageId);
QString SubjectFieldName(int fieldIndex);
// "Anglicko-český": the country form of the first language, "-", the adjective of the second.
QString DirectionTitle(int fromLanguageId, int toLanguageId);
}  // namespace Languages
