#pragma once
#include <QDate>
#include <QStringList>
#include <vector>

#include "engine/UDatabase.h"

struct TFieldTotal {
    int field = 0;
    qint64 total = 0;
};

// Number of translation pairs per subject field, ascending by field.
std::vector<TFieldTotal> CountPairsPerField(TConnection &connection);

struct TPropertiesReportInput {
    QString path;
    QString version;
    QDate date;
    int lang1Id = 0;
    int lang2Id = 0;
    std::vector<TFieldTotal> totals;
};

// The lines of the dictionary properties report, ending with an empty line.
QStringList PropertiesReportLines(const TPropertiesReportInput &input);
