#pragma once
#include <QList>
#include <QString>

#include "tools/freedict/USourceRows.h"

// One FreeDict dictionary in dictd form.
struct TFreedictSource {
    QString indexPath;
    QString dataPath;
    TFreedictDirection direction;
};

struct TFreedictSourceCounts {
    int records = 0;    // index lines other than the database's description
    int headwords = 0;  // distinct headwords as written
};

struct TFreedictConversion {
    QList<TFreedictSourceCounts> sources;  // in the order given
    int rows = 0;                          // rows written: distinct pairs
    int foldedRepeats = 0;
    int skippedPairs = 0;
};

// Converts the sources, in order, into a new source database at outputPath. Refuses an
// existing output before reading anything. Throws TFreedictError or TDatabaseError.
TFreedictConversion ConvertFreedict(const QList<TFreedictSource> &sources,
                                    const QString &outputPath);
