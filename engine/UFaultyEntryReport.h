#pragma once
#include <QDate>
#include <QString>

#include "engine/UUserInterface.h"

// The texts of a pair that a report names; keys are not reported.
struct TReportedEntry {
    QString lang1;
    QString article1;
    QString lang2;
    QString article2;
    QString comment;
};

// One report about a faulty entry: the entry as loaded, what the user changed it to (all empty
// for a report filed without a change) and the user's description.
struct TErrorReport {
    QString lang1Title;
    QDate date = QDate::currentDate();
    int field = 0;
    TReportedEntry loaded;
    TReportedEntry changed;
    QString description;
};

// The 14 tab-separated fields of the report's line, ended by CR LF. A changed value that
// equals the loaded one is left empty.
QString ErrorReportLine(const TErrorReport &report);

// "chyby.txt" in the writable data folder.
QString ErrorReportPath();

// Appends the report to the file as UTF-16LE without a byte-order mark, creating the file
// and its folder when missing. A failure is told to the user and nothing else happens: the
// caller goes on as if the report had been written.
void WriteErrorReport(const TErrorReport &report, TUserInterface &ui,
                      const QString &path = ErrorReportPath());
