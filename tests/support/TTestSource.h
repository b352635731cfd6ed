#pragma once
#include <QString>
#include <QVariant>
#include <vector>

// One row of a test source's Professional table; a null QVariant is a NULL.
struct TTestSourceRow {
    QVariant word1;
    QVariant word2;
    int profession = 1;
    QVariant comment = {};
    QVariant key1 = {};
    QVariant key2 = {};
    QVariant article1 = {};
    QVariant article2 = {};
};

// Writes a source database for the import: the table Professional with these rows, in order.
// The table takes any value, so tests can hand the import what a real source might hold.
void WriteTestSource(const QString &path, const std::vector<TTestSourceRow> &rows);
