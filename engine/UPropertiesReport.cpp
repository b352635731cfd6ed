/*
 * Counts translation pairs per subject field with one grouped query and turns those totals, with
 * the file's details, into report lines.
 */
#include "engine/UPropertiesReport.h"

#include <QLocale>

#include "engine/ULanguages.h"

namespace {

// Headings of the groups of subject fields, before the first field of each group.
QString GroupHeading(int field) {
    // A heading appears only when its field has pairs: with totals for fields 1, 3 and 4, the
    // headings before 1 and 4 show and none shows before 3.
    switch (field) {
        case 1:
            return QStringLiteral("Základní slovník...");
        case 2:
            return QStringLiteral("Rozšiřující slovníky...");
        case 4:
            return QStringLiteral("Technické obory...");
        case 9:
            return QStringLiteral("Ostatní obory...");
        default:
            return {};
    }
}

}  // namespace

std::vector<TFieldTotal> CountPairsPerField(TConnection &connection) {
    TStatement &statement =
        connection.Prepare(QStringLiteral("SELECT Profession, count(*) as total\r\n"
                                          "FROM [Translation]\r\n"
                                          "GROUP BY Profession\r\n"
                                          "ORDER BY Profession;\r\n"
                                          "\r\n"));
    std::vector<TFieldTotal> totals;
    // Fields without any pair have no row, so they are missing from the totals.
    while (statement.Step()) {
        totals.push_back(
            {static_cast<int>(statement.Int(0)), statement.Int(QStringLiteral("total"))});
    }
    return totals;
}

QStringList PropertiesReportLines(const TPropertiesReportInput &input) {
    QStringList lines;
    lines << QStringLiteral("Soubor: ") + input.path;
    lines << QStringLiteral("Verze: ") + input.version;
    lines << QStringLiteral("Datum: ") +
                 QLocale::system().toString(input.date, QLocale::ShortFormat);
    lines << QStringLiteral("Kombinace: ") +
                 Languages::DirectionTitle(input.lang1Id, input.lang2Id);
    lines << QStringLiteral("Obory:");
    for (const TFieldTotal &total : input.totals) {
        const QString heading = GroupHeading(total.field);
        if (!heading.isEmpty()) lines << heading;
        // Each field line is indented, then gives the field's name and its count, e.g. the name
        // followed by ": 120".
        lines << QStringLiteral("         \t") + Languages::SubjectFieldName(total.field) +
                     QStringLiteral(": ") + QString::number(total.total);
    }
    lines << QString();
    return lines;
}
