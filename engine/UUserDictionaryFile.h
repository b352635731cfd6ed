#pragma once
#include <QString>
#include <array>
#include <vector>

#include "engine/UPairValues.h"
#include "engine/UTextEncoding.h"

// The fields of one line of the user dictionary text file, in file order.
enum class TUserColumn { Lang1, Lang2, Comment, Article1, Article2, Key1, Key2, Field };
inline constexpr int UserColumnCount = 8;

// One line of the file; a field the line does not have is empty, the subject field "0".
class TUserDictionaryRow {
public:
    TUserDictionaryRow();

    const QString &Cell(TUserColumn column) const { return cells_[Index(column)]; }
    void SetCell(TUserColumn column, const QString &text) { cells_[Index(column)] = text; }
    const std::array<QString, UserColumnCount> &Cells() const { return cells_; }

    // The pair to store: a subject field that is not a number from 0 to 15 becomes 0.
    TPairValues Pair() const;

    // The line of the file the row begins on, from 1; 0 for a row not read from a file.
    int Line() const { return line_; }
    void SetLine(int line) { line_ = line; }

private:
    static size_t Index(TUserColumn column) { return static_cast<size_t>(column); }
    std::array<QString, UserColumnCount> cells_;
    int line_ = 0;
};

// Splits the file's text into rows: tab-separated fields, CR, LF or CR LF between lines, a
// field that begins with a double quote (after skipped spaces) quoted, with doubled quotes
// inside. A line end at the very end adds an empty row; fields past the eighth are ignored.
std::vector<TUserDictionaryRow> ParseUserDictionaryText(const QString &text);

// One line for the file, without its line end. Fields that would not split back the same
// (a tab, a line end, a leading quote, space or byte-order mark) are quoted.
QString UserDictionaryLine(const TUserDictionaryRow &row);

// Reads and splits a whole file; throws TFileError when it cannot be read or is UTF-16 (known
// by its byte-order mark), which neither encoding reads.
std::vector<TUserDictionaryRow> ReadUserDictionaryFile(const QString &path, TTextEncoding encoding);
