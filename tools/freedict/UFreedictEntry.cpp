#include "tools/freedict/UFreedictEntry.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

constexpr QChar CapitalSCaron(0x0160);
constexpr QChar SmallSCaron(0x0161);
constexpr QChar UnicodeHyphen(0x2010);

QString CleanLine(QString line) {
    line.replace(UnicodeHyphen, QLatin1Char('-'));
    // The ces-eng export wrote every š as Š; inside a word a capital cannot be meant.
    for (qsizetype i = 1; i < line.size(); ++i) {
        if (line[i] == CapitalSCaron && line[i - 1].isLower()) line[i] = SmallSCaron;
    }
    return line.simplified();
}

// A bracketed group at the top level of a text: [begin, end) including its brackets. A group
// left open runs to the end of the text.
struct TGroup {
    qsizetype begin;
    qsizetype end;
    bool closed;
};

struct TBracketScan {
    QList<TGroup> groups;
    QList<qsizetype> commas;  // commas outside every group
    QList<bool> stray;        // closing brackets that close nothing
};

// "model (závislost d) = 1/[1 + …] a,b …)": a closer left over at the end shows that a bracket
// inside the explanation ended its group too early. The explanation then runs from the first
// group to the end, commas and all.
void MergeOverclosedTail(const QString &text, TBracketScan &scan) {
    qsizetype last = text.size() - 1;
    while (last >= 0 && text[last].isSpace()) --last;
    if (last < 0 || !scan.stray[last] || scan.groups.isEmpty()) return;
    const qsizetype begin = scan.groups.first().begin;
    scan.groups = {{begin, last + 1, true}};
    scan.commas.removeIf([&](qsizetype comma) { return comma > begin; });
    std::fill(scan.stray.begin() + begin, scan.stray.end(), false);
}

TBracketScan ScanBrackets(const QString &text) {
    TBracketScan scan;
    scan.stray.resize(text.size(), false);
    QList<qsizetype> open;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('(') || c == QLatin1Char('[')) {
            open.append(i);
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']')) {
            if (open.isEmpty()) {
                scan.stray[i] = true;
                continue;
            }
            const QChar opener = text[open.last()];
            // A closer of the other kind inside a group is only text.
            if ((opener == QLatin1Char('(')) != (c == QLatin1Char(')'))) continue;
            const qsizetype begin = open.takeLast();
            if (open.isEmpty()) scan.groups.append({begin, i + 1, true});
        } else if (c == QLatin1Char(',') && open.isEmpty()) {
            scan.commas.append(i);
        }
    }
    if (!open.isEmpty()) scan.groups.append({open.first(), text.size(), false});
    MergeOverclosedTail(text, scan);
    return scan;
}

// What a trailing group says: the text inside parentheses; a group in square brackets keeps
// them, so that a subject label such as "[zool.]" stays recognisable.
QString GroupText(const QString &text, const TGroup &group) {
    if (text[group.begin] == QLatin1Char('['))
        return text.mid(group.begin, group.end - group.begin);
    return text.mid(group.begin + 1, group.end - group.begin - (group.closed ? 2 : 1)).trimmed();
}

// Splits "term (a) [b]" into the term and the texts of the groups that end it, in order. A
// text made of groups only stays whole: there would be no term left.
QString TakeTrailingGroups(const QString &piece, QStringList &explanations) {
    const TBracketScan scan = ScanBrackets(piece);
    qsizetype end = piece.size();
    const auto skipBlankAndStray = [&] {
        while (end > 0 && (piece[end - 1].isSpace() || scan.stray[end - 1])) --end;
    };
    skipBlankAndStray();
    QStringList found;
    for (auto group = scan.groups.crbegin(); group != scan.groups.crend(); ++group) {
        if (group->end != end) break;
        if (const QString said = GroupText(piece, *group); !said.isEmpty()) found.prepend(said);
        end = group->begin;
        skipBlankAndStray();
    }
    const QString term = piece.left(end).trimmed();
    if (term.isEmpty()) return piece;
    explanations += found;
    return term;
}

// Removes the " /variant/" groups of a term and returns what is left.
QString TakeSlashGroups(const QString &text, QStringList &groups) {
    static const QRegularExpression slashGroup(QStringLiteral(R"((?:^|\s)/([^/]+)/(?=\s|$))"));
    QString rest = text;
    for (auto match = slashGroup.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        groups.append(m.captured(1).trimmed());
        rest.replace(m.captured(0), QStringLiteral(" "));
    }
    return rest.simplified();
}

// A piece after a comma that begins with one of these words goes on the sentence before it
// ("člověk, kterému je vydán patent"): such a line is one translation, not several.
bool BeginsClause(const QString &piece) {
    static const QSet<QString> clauseWords = {
        QStringLiteral("a"),       QStringLiteral("aby"),     QStringLiteral("ale"),
        QStringLiteral("apod."),   QStringLiteral("co"),      QStringLiteral("což"),
        QStringLiteral("či"),      QStringLiteral("i"),       QStringLiteral("jak"),
        QStringLiteral("jaký"),    QStringLiteral("jaká"),    QStringLiteral("jaké"),
        QStringLiteral("jehož"),   QStringLiteral("jenž"),    QStringLiteral("jež"),
        QStringLiteral("jestli"),  QStringLiteral("kam"),     QStringLiteral("kde"),
        QStringLiteral("kdo"),     QStringLiteral("kdy"),     QStringLiteral("když"),
        QStringLiteral("kterou"),  QStringLiteral("který"),   QStringLiteral("která"),
        QStringLiteral("které"),   QStringLiteral("kterého"), QStringLiteral("kterém"),
        QStringLiteral("kterému"), QStringLiteral("kteří"),   QStringLiteral("kterým"),
        QStringLiteral("kterých"), QStringLiteral("kterými"), QStringLiteral("kudy"),
        QStringLiteral("nebo"),    QStringLiteral("než"),     QStringLiteral("např."),
        QStringLiteral("odkud"),   QStringLiteral("pokud"),   QStringLiteral("protože"),
        QStringLiteral("tj."),     QStringLiteral("zatímco"), QStringLiteral("zda"),
        QStringLiteral("že"),
    };
    return clauseWords.contains(piece.section(QLatin1Char(' '), 0, 0).toLower());
}

// The translations of a line are separated by commas outside brackets, unless the headword
// has such a comma itself ("compliance, initial" = "vyhovění, počáteční") or the line reads as
// one sentence.
QStringList SplitTranslations(const QString &line, bool headwordHasComma) {
    const TBracketScan scan = ScanBrackets(line);
    QStringList pieces;
    qsizetype begin = 0;
    for (qsizetype comma : scan.commas) {
        pieces.append(line.mid(begin, comma - begin).trimmed());
        begin = comma + 1;
    }
    pieces.append(line.mid(begin).trimmed());
    if (headwordHasComma) return {line};
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        if (BeginsClause(pieces[i])) return {line};
    }
    return pieces;
}

QString WithoutSenseNumber(const QString &piece) {
    // "1.hrubý domácí produkt", "2. probably"; "6.8.1945" stays a date.
    static const QRegularExpression senseNumber(QStringLiteral(R"(^\d{1,2}\.\s*(?=[^\d\s]))"));
    return QString(piece).remove(senseNumber);
}

TFreedictSense ParseSense(QString line, bool headwordHasComma) {
    TFreedictSense sense;
    static const QRegularExpression domainLabel(QStringLiteral(R"(^\[([^\[\]]*)\]\s*)"));
    if (const auto m = domainLabel.match(line); m.hasMatch()) {
        sense.domain = m.captured(1).trimmed();
        line.remove(0, m.capturedLength(0));
    }
    for (const QString &piece : SplitTranslations(line, headwordHasComma)) {
        TFreedictTranslation translation;
        const QString term =
            TakeTrailingGroups(WithoutSenseNumber(piece), translation.explanations);
        translation.term = TakeSlashGroups(term, translation.alternatives);
        if (!translation.term.isEmpty()) sense.translations.append(translation);
    }
    if (!sense.translations.isEmpty()) {
        sense.explanations = sense.translations.last().explanations;
        sense.translations.last().explanations.clear();
    }
    return sense;
}

void ParseHeadline(const QString &line, TFreedictEntry &entry) {
    static const QRegularExpression partOfSpeech(QStringLiteral(R"(\s<([^<>]+)>$)"));
    QString rest = line;
    if (const auto m = partOfSpeech.match(rest); m.hasMatch()) {
        entry.partOfSpeech = m.captured(1).trimmed();
        rest.truncate(m.capturedStart(0));
    }
    entry.headword = TakeSlashGroups(rest, entry.headwordSlashes);
}

QString WithHeadword(QString text, const QString &headword) {
    return text.replace(QLatin1Char('~'), headword).simplified();
}

}  // namespace

TFreedictEntry ParseFreedictEntry(const QString &text) {
    QString unescaped = text;
    unescaped.replace(QLatin1String("\\\""), QLatin1String("\""));
    unescaped.replace(QLatin1String("\\'"), QLatin1String("'"));
    const QStringList lines = unescaped.split(QLatin1Char('\n'));

    TFreedictEntry entry;
    ParseHeadline(CleanLine(lines.value(0)), entry);
    const bool headwordHasComma = !ScanBrackets(entry.headword).commas.isEmpty();
    static const QRegularExpression noteLine(QStringLiteral(R"(^Note:\s*)"));
    QStringList notes;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString line = CleanLine(lines[i]);
        if (line.isEmpty()) continue;
        if (const auto m = noteLine.match(line); m.hasMatch()) {
            QString note = line.mid(m.capturedLength(0));
            if (note.size() >= 2 && note.startsWith(QLatin1Char('"')) &&
                note.endsWith(QLatin1Char('"'))) {
                note = note.mid(1, note.size() - 2);
            }
            notes.append(WithHeadword(note, entry.headword));
            continue;
        }
        TFreedictSense sense = ParseSense(line, headwordHasComma);
        for (QString &explanation : sense.explanations) {
            explanation = WithHeadword(explanation, entry.headword);
        }
        for (TFreedictTranslation &translation : sense.translations) {
            for (QString &explanation : translation.explanations) {
                explanation = WithHeadword(explanation, entry.headword);
            }
        }
        if (!sense.translations.isEmpty()) entry.senses.append(sense);
    }
    entry.note = notes.join(QStringLiteral("; "));
    return entry;
}
