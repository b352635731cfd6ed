/*
 * Maps the layouts of XKB groups to the program's language identifiers and to the Czech names of
 * those languages. A layout string goes to a fixed table first, then to the table again by its
 * bare code, then to ICU's likely-subtag data. An identifier found there becomes a locale, and ICU
 * gives that locale's display name in Czech. Listed runs each layout through this chain and sorts
 * the result. The only shared state is the table, which is built once and only read afterwards.
 */
#include "services/UXkbLayoutLanguages.h"

#include <unicode/locid.h>
#include <unicode/uloc.h>

#include <QHash>
#include <algorithm>

#include "engine/UCollation.h"

namespace XkbLayouts {

namespace {

constexpr int CzechLanguageId = 1029;

// Layouts whose language ICU would guess wrongly from the country alone, and the common ones,
// so that they never depend on ICU's data.
const QHash<QString, int> &KnownLayouts() {
    // Built on first use and never changed. A full "code(variant)" key lets one variant map to a
    // different language than its code, as "ch(fr)" does apart from "ch".
    static const QHash<QString, int> known{
        {QStringLiteral("cz"), 1029},         {QStringLiteral("us"), 1033},
        {QStringLiteral("gb"), 2057},         {QStringLiteral("de"), 1031},
        {QStringLiteral("fr"), 1036},         {QStringLiteral("ru"), 1049},
        {QStringLiteral("es"), 1034},         {QStringLiteral("pl"), 1045},
        {QStringLiteral("sk"), 1051},         {QStringLiteral("it"), 1040},
        {QStringLiteral("at"), 3079},         {QStringLiteral("ch"), 2055},
        {QStringLiteral("ch(fr)"), 4108},     {QStringLiteral("ch(fr_nodeadkeys)"), 4108},
        {QStringLiteral("ch(fr_mac)"), 4108}, {QStringLiteral("ua"), 1058},
        {QStringLiteral("hu"), 1038},         {QStringLiteral("nl"), 1043},
        {QStringLiteral("be"), 2060},         {QStringLiteral("pt"), 2070},
        {QStringLiteral("br"), 1046},         {QStringLiteral("se"), 1053},
        {QStringLiteral("no"), 1044},         {QStringLiteral("dk"), 1030},
        {QStringLiteral("fi"), 1035},         {QStringLiteral("gr"), 1032},
        {QStringLiteral("tr"), 1055},         {QStringLiteral("ca"), 3084},
        {QStringLiteral("ca(eng)"), 4105},    {QStringLiteral("ie"), 6153},
        {QStringLiteral("jp"), 1041},         {QStringLiteral("kr"), 1042},
        {QStringLiteral("cn"), 2052},         {QStringLiteral("il"), 1037},
        {QStringLiteral("ro"), 1048},         {QStringLiteral("bg"), 1026},
        {QStringLiteral("hr"), 1050},         {QStringLiteral("si"), 1060},
        {QStringLiteral("ee"), 1061},         {QStringLiteral("lv"), 1062},
        {QStringLiteral("lt"), 1063},         {QStringLiteral("by"), 1059},
    };
    return known;
}

// Runs one ICU locale-part getter into a zeroed buffer. Any failure status gives an empty string
// instead of partial text.
QString Field(const char *locale, int32_t (*part)(const char *, char *, int32_t, UErrorCode *)) {
    char buffer[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    part(locale, buffer, sizeof buffer, &status);
    return U_SUCCESS(status) ? QString::fromLatin1(buffer) : QString();
}

// ICU answers 0 for a locale that has no identifier, so 0 means unknown here as it does everywhere
// in this file.
int LcidOf(const QString &locale) {
    return locale.isEmpty() ? 0 : int(uloc_getLCID(locale.toLatin1().constData()));
}

// Most layout codes are countries ("cz"), some languages ("epo"): ICU's likely subtags give
// the language of either.
int IcuLanguageId(const QString &code) {
    if (code.isEmpty() || code.size() > 3) return 0;
    // A two-letter code is taken as a country under an undetermined language, so "sk" becomes
    // "und_SK". A three-letter code is passed unchanged as a language tag, as "epo" is. Empty
    // codes and codes longer than three letters have already given 0.
    const QByteArray tag = code.size() == 2 ? "und_" + code.toUpper().toLatin1() : code.toLatin1();
    // ICU would give an unknown country the language of the world, English.
    if (code.size() == 2 && *uloc_getISO3Country(tag.constData()) == '\0') return 0;
    char likely[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_addLikelySubtags(tag.constData(), likely, sizeof likely, &status);
    if (U_FAILURE(status)) return 0;
    const QString language = Field(likely, uloc_getLanguage);
    const QString country = Field(likely, uloc_getCountry);
    if (language.isEmpty() || language == QLatin1String("und")) return 0;
    // The language with its country is tried first, because that identifier names the regional
    // form. When ICU has no identifier for the pair, the bare language's identifier is used.
    const int withCountry = country.isEmpty() ? 0 : LcidOf(language + u'_' + country);
    return withCountry != 0 ? withCountry : LcidOf(language);
}

}  // namespace

QStringList GroupLayouts(const QByteArray &rulesNames, int groupCount) {
    const QList<QByteArray> fields = rulesNames.split('\0');
    if (fields.size() < 3) return {};
    // The third field lists the codes, separated by commas, and the fourth lists the variants in
    // the same positions. For example, "cz,us" with ",qwerty" gives "cz" and "us(qwerty)". A
    // shorter variant list leaves the later groups plain.
    const QStringList codes = QString::fromLatin1(fields.at(2)).split(u',');
    const QStringList variants =
        fields.size() > 3 ? QString::fromLatin1(fields.at(3)).split(u',') : QStringList();
    QStringList layouts;
    // Stops at whichever is fewer, the groups the server reports or the codes named. An empty
    // codes field yields one empty layout, which LanguageId turns into 0.
    for (int group = 0; group < std::min(groupCount, int(codes.size())); ++group) {
        const QString code = codes.at(group).trimmed();
        const QString variant = group < variants.size() ? variants.at(group).trimmed() : QString();
        layouts << (variant.isEmpty() ? code : code + u'(' + variant + u')');
    }
    return layouts;
}

int LanguageId(const QString &layout) {
    const QHash<QString, int> &known = KnownLayouts();
    if (const auto found = known.find(layout); found != known.end()) return found.value();
    // The code before any "(" is looked up again, so an unlisted variant such as "ch(legacy)"
    // takes the language of "ch".
    const QString code = layout.section(u'(', 0, 0);
    if (const auto found = known.find(code); found != known.end()) return found.value();
    return IcuLanguageId(code);
}

QString LanguageName(int languageId) {
    if (languageId <= 0) return {};
    char locale[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    // An identifier that ICU cannot turn into a locale gives an empty name, and Listed shows the
    // layout string in its place.
    uloc_getLocaleForLCID(uint32_t(languageId), locale, sizeof locale, &status);
    if (U_FAILURE(status) || locale[0] == '\0') return {};
    // Without keywords: 1034 would otherwise be named with its traditional sort order.
    const icu::Locale plain(Field(locale, uloc_getLanguage).toLatin1().constData(),
                            Field(locale, uloc_getCountry).toLatin1().constData());
    icu::UnicodeString name;
    plain.getDisplayName(icu::Locale("cs", "CZ"), name);
    // The UTF-16 text is copied into the QString, so the result does not refer to name after
    // return.
    return QString(reinterpret_cast<const QChar *>(name.getBuffer()), name.length());
}

QList<TKeyboardLayout> Listed(const QStringList &layouts) {
    QList<TKeyboardLayout> listed;
    for (const QString &layout : layouts) {
        const int id = LanguageId(layout);
        // Layouts of unknown language are left out rather than listed with identifier 0.
        if (id == 0) continue;
        const QString name = LanguageName(id);
        listed.append({name.isEmpty() ? layout : name, id});
    }
    // Names compare by Czech collation, and equal names compare by identifier. The sort is stable,
    // so layouts that tie on both keep their group order and are not merged; "ch(fr)" and
    // "ch(fr_mac)" both map to 4108.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const TKeyboardLayout &a, const TKeyboardLayout &b) {
                         const int order = CompareInLanguage(CzechLanguageId, a.name, b.name);
                         return order != 0 ? order < 0 : a.languageId < b.languageId;
                     });
    return listed;
}

}  // namespace XkbLayouts
