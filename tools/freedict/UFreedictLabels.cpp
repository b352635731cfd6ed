/*
 * Maps FreeDict subject labels to a subject field and to whether the label also stays in the
 * comment, and turns part-of-speech marks into Czech abbreviations. The label table is a plain
 * array that DomainFields turns, once, into a hash keyed by label. FieldOfDomain and IsKnownDomain
 * both look a label up with one trailing full stop removed, so "zool" and "zool." agree.
 * CzechPartOfSpeech uses its own table and keeps any mark it does not know.
 */
#include "tools/freedict/UFreedictLabels.h"

#include <QHash>
#include <QStringList>

namespace {

// One row of the label table: the label as UTF-8 bytes, its subject field (Profession), and
// whether the label is also written into the comment. The flag is false where the field's own name
// already says the label, as "med" in field 9.
struct TDomainRow {
    const char *label;
    int profession;
    bool labelInComment;
};

// Every label that occurs in the Debian FreeDict eng-ces data (also in the "([zool.])" form),
// grouped by field. The README lists the same table.
// clang-format off
constexpr TDomainRow DomainTable[] = {
    // 1 Všeobecný
    {"obec", 1, false}, {"abstr", 1, true}, {"fig", 1, true}, {"form", 1, true}, {"přen", 1, true},
    {"neprav", 1, true}, {"pl", 1, true}, {"male", 1, true}, {"female", 1, true}, {"potr", 1, true},
    {"karet", 1, true}, {"sport", 1, true},
    // 2 Rozšířený: rare, old, literary, regional words and proper names
    {"zast", 2, true}, {"arch", 2, true}, {"kniž", 2, true}, {"knižn", 2, true}, {"bás", 2, true},
    {"neobv", 2, true}, {"lat", 2, true}, {"brit", 2, true}, {"uk", 2, true}, {"skot", 2, true},
    {"aus", 2, true}, {"austr", 2, true}, {"jmén", 2, true}, {"jmen", 2, true}, {"zem", 2, true},
    {"zeměp", 2, true},
    // 3 Konverzace: colloquial speech, phrases, idioms
    {"hovor", 3, false}, {"hov", 3, false}, {"fráz", 3, true}, {"frsl", 3, true},
    {"idiom", 3, true}, {"id", 3, true}, {"slang", 3, true}, {"vulg", 3, true}, {"obsc", 3, true},
    {"sex", 3, true}, {"žert", 3, true}, {"hanl", 3, true}, {"dět", 3, true},
    // 4 Technický
    {"tech", 4, false}, {"it", 4, true}, {"poč", 4, true}, {"žel", 4, true}, {"let", 4, true},
    {"lod", 4, true}, {"text", 4, true}, {"dřev", 4, true}, {"typogr", 4, true}, {"ker", 4, true},
    // 5 Strojírenský
    {"aut", 5, true}, {"hut", 5, true},
    // 6 Stavební
    {"stav", 6, false}, {"archit", 6, true},
    // 7 Elektrotechnický
    {"el", 7, false},
    // 8 Právnický
    {"práv", 8, false}, {"prav", 8, false},
    // 9 Lékařský
    {"med", 9, false}, {"farm", 9, true},
    // 10 Přírodovědný
    {"mat", 10, true}, {"fyz", 10, true}, {"chem", 10, true}, {"bio", 10, true}, {"biol", 10, true},
    {"bot", 10, true}, {"zool", 10, true}, {"zoo", 10, true}, {"astr", 10, true},
    {"astro", 10, true}, {"geol", 10, true}, {"meteo", 10, true}, {"min", 10, true},
    {"miner", 10, true}, {"opt", 10, true}, {"zeměděl", 10, true},
    // 11 Humanitní
    {"náb", 11, true}, {"bibl", 11, true}, {"hist", 11, true}, {"myt", 11, true},
    {"lingv", 11, true}, {"fil", 11, true}, {"hud", 11, true}, {"psych", 11, true},
    {"polit", 11, true}, {"spol", 11, true}, {"astrol", 11, true},
    // 12 Speciální: economy, ecology and finance, the bulk of the specialist entries
    {"eko", 12, true}, {"ekon", 12, true}, {"ekonom", 12, true}, {"fin", 12, true},
    {"odb", 12, true},
    // 13 Vojenský
    {"voj", 13, false}, {"nám", 13, true},
    // 14 Amerikanizmy
    {"amer", 14, false}, {"am", 14, false},
};
// clang-format on

const QHash<QString, TDomainField> &DomainFields() {
    // The lambda builds the hash on the first call. C++ initialises a function-local static only
    // once, even with concurrent callers, and every later call returns that same hash.
    static const QHash<QString, TDomainField> fields = [] {
        QHash<QString, TDomainField> table;
        for (const TDomainRow &row : DomainTable) {
            // The bytes are decoded as UTF-8 because labels such as "přen" hold Czech letters. If
            // a label were repeated in the table, the later row would replace the earlier one.
            table.insert(QString::fromUtf8(row.label), {row.profession, row.labelInComment});
        }
        return table;
    }();
    return fields;
}

// Only one trailing full stop is removed: "zool." gives "zool", but "zool.." gives "zool.", which
// the table does not know.
QString WithoutFullStop(const QString &domain) {
    return domain.endsWith(QLatin1Char('.')) ? domain.chopped(1) : domain;
}

}  // namespace

TDomainField FieldOfDomain(const QString &domain) {
    // A label missing from the hash, the empty string included, yields a default TDomainField:
    // GeneralField, with labelInComment true.
    return DomainFields().value(WithoutFullStop(domain), TDomainField{});
}

bool IsKnownDomain(const QString &domain) {
    return DomainFields().contains(WithoutFullStop(domain));
}

QString CzechPartOfSpeech(const QString &partOfSpeech) {
    static const QHash<QString, QString> abbreviations = {
        {QStringLiteral("n"), QStringLiteral("podst.")},
        {QStringLiteral("adj"), QStringLiteral("příd.")},
        {QStringLiteral("v"), QStringLiteral("slov.")},
        {QStringLiteral("adv"), QStringLiteral("přísl.")},
        {QStringLiteral("pron"), QStringLiteral("zájm.")},
        {QStringLiteral("num"), QStringLiteral("čísl.")},
        {QStringLiteral("prep"), QStringLiteral("předl.")},
        {QStringLiteral("conj"), QStringLiteral("spoj.")},
        {QStringLiteral("interj"), QStringLiteral("citosl.")},
        {QStringLiteral("pl"), QStringLiteral("mn. č.")},
        {QStringLiteral("lat"), QStringLiteral("lat.")},
    };
    QStringList parts;
    // Marks are split at commas with empty pieces dropped, and each is trimmed before lookup. For
    // example, "adj,,v" gives "příd." and "slov.", which are joined into "příd. slov.".
    for (const QString &mark : partOfSpeech.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString trimmed = mark.trimmed();
        // An unknown mark is kept in its trimmed form, so " prep2" becomes "prep2".
        parts.append(abbreviations.value(trimmed, trimmed));
    }
    return parts.join(QLatin1Char(' '));
}
