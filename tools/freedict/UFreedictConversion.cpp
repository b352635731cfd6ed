/*
 * Converts FreeDict dictd sources into one new source database. Each source's entry texts are
 * parsed and fed, with that source's direction, into a single TSourceRowCollector, and the
 * collected rows are written at the end. Per-source counts are gathered while reading. The row,
 * folded-repeat and skipped-pair totals come from the collector after all sources are read.
 */
#include "tools/freedict/UFreedictConversion.h"

#include <QFileInfo>
#include <QSet>

#include "tools/freedict/UDictdData.h"
#include "tools/freedict/UFreedictError.h"
#include "tools/freedict/USourceDatabase.h"

TFreedictConversion ConvertFreedict(const QList<TFreedictSource> &sources,
                                    const QString &outputPath) {
    // Checked before any source is read. A failure while reading any source also throws before
    // WriteSourceDatabase, so no output is written then.
    if (QFileInfo::exists(outputPath)) {
        throw TFreedictError(QStringLiteral("Soubor %1 již existuje.").arg(outputPath));
    }
    TFreedictConversion conversion;
    TSourceRowCollector collector;
    for (const TFreedictSource &source : sources) {
        const QStringList texts = ReadDictdEntryTexts(source.indexPath, source.dataPath);
        QSet<QString> headwords;
        for (const QString &text : texts) {
            const TFreedictEntry entry = ParseFreedictEntry(text);
            // Headwords are counted per source as written: two entries "run" count once.
            headwords.insert(entry.headword);
            collector.Add(entry, source.direction);
        }
        // texts.size() already excludes the database's description entries.
        conversion.sources.append(
            {static_cast<int>(texts.size()), static_cast<int>(headwords.size())});
    }
    const QList<TSourceRow> rows = collector.Rows();
    WriteSourceDatabase(outputPath, rows);
    conversion.rows = static_cast<int>(rows.size());
    conversion.foldedRepeats = collector.FoldedRepeats();
    conversion.skippedPairs = collector.SkippedPairs();
    return conversion;
}
