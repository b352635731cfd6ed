/*
 * Writes JSON token by token. Every value passes through BeforeValue, which writes the comma and
 * the indent inside an open bracket. Straight after a key, the value follows on the same line
 * instead. Open and Close keep one flag per bracket level, so an empty container prints as {} or
 * [], and the outermost one ends with a newline.
 */
#include "tools/cli/CliJsonWriter.h"

#include <algorithm>

namespace {

// Control characters, and U+FEFF, which many readers take for a byte-order mark and drop.
bool NeedsCodeEscape(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0xFEFF;
}

}  // namespace

void TJsonWriter::Key(const QString &name) {
    BeforeValue();
    Quoted(name);
    out_ << ": ";
    afterKey_ = true;
}

void TJsonWriter::String(const QString &text) {
    BeforeValue();
    Quoted(text);
}

void TJsonWriter::Number(qint64 number) {
    BeforeValue();
    out_ << number;
}

void TJsonWriter::Bool(bool value) {
    BeforeValue();
    out_ << (value ? "true" : "false");
}

// For example, a second key in an object finds its level not empty, so it writes ',' and then a
// new line indented four spaces per open bracket.
void TJsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // At the top level there is nothing to separate and nothing to indent.
    if (empty_.empty()) return;
    if (!empty_.back()) out_ << ',';
    empty_.back() = false;
    NewLine();
}

void TJsonWriter::Open(char bracket) {
    BeforeValue();
    out_ << bracket;
    empty_.push_back(true);
}

void TJsonWriter::Close(char bracket) {
    const bool empty = empty_.back();
    empty_.pop_back();
    // A container that is not empty closes on its own line, one level less indented, because the
    // level was popped first.
    if (!empty) NewLine();
    out_ << bracket;
    if (empty_.empty()) out_ << '\n';
}

void TJsonWriter::NewLine() {
    out_ << '\n';
    for (size_t i = 0; i < empty_.size(); ++i) out_ << "    ";
}

void TJsonWriter::Quoted(const QString &text) {
    out_ << '"';
    const bool plain = std::none_of(text.begin(), text.end(), [](QChar c) {
        return NeedsCodeEscape(c) || c == QLatin1Char('"') || c == QLatin1Char('\\');
    });
    // Text with nothing to escape is written whole, skipping the per-character loop.
    if (plain) {
        out_ << text << '"';
        return;
    }
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '"':
                out_ << "\\\"";
                break;
            case '\\':
                out_ << "\\\\";
                break;
            case '\n':
                out_ << "\\n";
                break;
            case '\r':
                out_ << "\\r";
                break;
            case '\t':
                out_ << "\\t";
                break;
            default:
                if (NeedsCodeEscape(c)) {
                    out_ << QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                } else {
                    out_ << c;
                }
        }
    }
    out_ << '"';
}
