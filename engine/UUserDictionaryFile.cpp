/*
 * Turns the user dictionary's text file into rows, and rows back into lines.
 * ReadUserDictionaryFile reads the bytes, refuses UTF-16 by its mark, decodes the text and hands
 * it to ParseUserDictionaryText. The parser walks the text with one TFieldReader: NextField takes
 * a field, SkipSeparator tells whether the line goes on, and Line numbers each row.
 * UserDictionaryLine quotes only the fields NeedsQuotes picks, so parsing a written line gives
 * back the same cells.
 */
#include "engine/UUserDictionaryFile.h"

#include <QFile>
#include <QFileInfo>

#include "engine/UFileError.h"

namespace {

constexpr QChar Tab = u'\t';
constexpr QChar Quote = u'"';
constexpr QChar Space = u' ';
constexpr char16_t ByteOrderMark = 0xFEFF;

bool IsLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

// Reads the fields of a text one at a time, by the rules of the file.
class TFieldReader {
public:
    explicit TFieldReader(const QString &text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }

    // The line the reader is on, from 1. Called where a line end was read whole.
    int Line() {
        // Goes on from where the previous call stopped, so the text is scanned once over all
        // calls. A CR directly before LF is passed over, so CR LF counts once; e.g. for "a\r\nb"
        // with pos_ at 3 the CR is skipped, the LF counts, and the result is 2.
        for (; counted_ < pos_; ++counted_) {
            const QChar c = text_[counted_];
            const bool crBeforeLf =
                c == u'\r' && counted_ + 1 < text_.size() && text_[counted_ + 1] == u'\n';
            if (IsLineEnd(c) && !crBeforeLf) ++line_;
        }
        return line_;
    }

    QString NextField() {
        while (!AtEnd() && text_[pos_] == Space) ++pos_;
        if (!AtEnd() && text_[pos_] == Quote) return QuotedField();
        const qsizetype start = pos_;
        while (!AtEnd() && text_[pos_] != Tab && !IsLineEnd(text_[pos_])) ++pos_;
        return text_.mid(start, pos_ - start);
    }

    // Steps over the tab or line end after a field: true for a tab, false for a line end.
    bool SkipSeparator() {
        // Called only after AtEnd was false, and each field stops on a tab, a line end or the end,
        // so pos_ is on a tab or a line end here.
        if (text_[pos_] == Tab) {
            ++pos_;
            return true;
        }
        if (text_[pos_] == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n') ++pos_;
        ++pos_;
        return false;
    }

private:
    QString QuotedField() {
        QString value;
        // Steps over the opening quote.
        ++pos_;
        while (!AtEnd()) {
            const QChar c = text_[pos_];
            if (c != Quote) {
                value += c;
                ++pos_;
                continue;
            }
            // Two quotes in a row stand for one quote in the value.
            if (pos_ + 1 < text_.size() && text_[pos_ + 1] == Quote) {
                value += Quote;
                pos_ += 2;
                continue;
            }
            // A quote closes the field only when, after any spaces, a tab, a line end or the end
            // of the text follows; those spaces are consumed.
            qsizetype after = pos_ + 1;
            while (after < text_.size() && text_[after] == Space) ++after;
            if (after >= text_.size() || text_[after] == Tab || IsLineEnd(text_[after])) {
                pos_ = after;
                break;
            }
            // Not a closing quote after all: it, the spaces and the character stay in the field.
            value += text_.mid(pos_, after - pos_ + 1);
            // E.g. "a"b gives a"b, and reading goes on after the b.
            pos_ = after + 1;
        }
        // With no closing quote the field runs to the end of the text.
        return value;
    }

    const QString &text_;
    qsizetype pos_ = 0;
    qsizetype counted_ = 0;
    int line_ = 1;
};

bool NeedsQuotes(const QString &field) {
    // An empty field is written bare, since reading an empty field gives an empty value anyway.
    if (field.isEmpty()) return false;
    const QChar first = field.front();
    return first == Quote || first == Space || first == QChar(ByteOrderMark) ||
           field.contains(Tab) || field.contains(u'\r') || field.contains(u'\n');
}

}  // namespace

TUserDictionaryRow::TUserDictionaryRow() {
    // A line with fewer than eight fields thus stores subject field 0.
    SetCell(TUserColumn::Field, QStringLiteral("0"));
}

TPairValues TUserDictionaryRow::Pair() const {
    bool isNumber = false;
    int field = Cell(TUserColumn::Field).toInt(&isNumber);
    // A missing, non-numeric or out-of-range value, e.g. "x" or "16", falls back to 0.
    if (!isNumber || field < 0 || field > 15) field = 0;
    return {field,
            Cell(TUserColumn::Lang1),
            Cell(TUserColumn::Lang2),
            Cell(TUserColumn::Comment),
            Cell(TUserColumn::Article1),
            Cell(TUserColumn::Article2),
            Cell(TUserColumn::Key1),
            Cell(TUserColumn::Key2)};
}

std::vector<TUserDictionaryRow> ParseUserDictionaryText(const QString &text) {
    std::vector<TUserDictionaryRow> rows;
    // Empty text gives no rows rather than one empty row.
    if (text.isEmpty()) return rows;
    TFieldReader reader(text);
    for (;;) {
        TUserDictionaryRow row;
        // The line is taken before any field is read, so it is where the row begins even when a
        // quoted field spans line ends.
        row.SetLine(reader.Line());
        int position = 0;
        for (;;) {
            const QString value = reader.NextField();
            // Fields past the eighth are still read, so the reader reaches the line end, but they
            // are dropped.
            if (position < UserColumnCount) row.SetCell(static_cast<TUserColumn>(position), value);
            ++position;
            // A line end at the very end still opens one more, empty, row.
            if (reader.AtEnd()) {
                rows.push_back(row);
                return rows;
            }
            // A line end closes this row; the outer loop starts the next.
            if (!reader.SkipSeparator()) break;
        }
        rows.push_back(row);
    }
}

QString UserDictionaryLine(const TUserDictionaryRow &row) {
    QStringList fields;
    for (const QString &cell : row.Cells()) {
        if (!NeedsQuotes(cell)) {
            fields.append(cell);
            continue;
        }
        QString inner = cell;
        // Inner quotes are doubled so the reader turns them back into single ones.
        inner.replace(Quote, QStringLiteral("\"\""));
        fields.append(Quote + inner + Quote);
    }
    return fields.join(Tab);
}

std::vector<TUserDictionaryRow> ReadUserDictionaryFile(const QString &path,
                                                       TTextEncoding encoding) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw TFileError(QStringLiteral("Soubor %1 nelze otevřít.\n\n\r (%2)")
                             .arg(QFileInfo(path).absoluteFilePath(), file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    // readAll reports no failure by itself, so the device's error state is checked.
    if (file.error() != QFileDevice::NoError) {
        throw TFileError(QStringLiteral("Soubor %1 nelze přečíst.\n\n\r (%2)")
                             .arg(QFileInfo(path).absoluteFilePath(), file.errorString()));
    }
    // Both UTF-16 byte-order marks, little- and big-endian, are refused before decoding.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        throw TFileError(QStringLiteral("Soubor %1 je v kódování UTF-16, které import nečte. "
                                        "Uložte jej v kódování UTF-8 nebo Windows-1250.")
                             .arg(QFileInfo(path).absoluteFilePath()));
    }
    return ParseUserDictionaryText(DecodeText(bytes, encoding));
}
