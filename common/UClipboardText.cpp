/*
 * Cleans copied text and derives a node's clipboard text: NodeTextForClipboard cuts the display
 * text to its term with EntryText, removes the clean-up characters, then trims codes 0 to 32 from
 * both ends.
 */
#include "common/UClipboardText.h"

namespace {

bool IsTrimmed(QChar c) {
    return c.unicode() <= 32;
}

}  // namespace

bool IsCleanUpCharacter(QChar c) {
    switch (c.unicode()) {
        case '=':
        case '/':
        case '+':
        case '*':
        case '%':
        case '#':
        case ':':
        case ';':
        case '\'':
        case '\\':
        case '|':
        case 0x07:
        case '\t':
        case '\n':
        case '\r':
        case 0x1B:
            return true;
        default:
            return false;
    }
}

QString CleanClipboardText(const QString &text) {
    QString cleaned = text;
    cleaned.removeIf(IsCleanUpCharacter);
    return cleaned;
}

QString TrimText(const QString &text) {
    qsizetype begin = 0;
    while (begin < text.size() && IsTrimmed(text[begin])) ++begin;
    return TrimTextRight(text.mid(begin));
}

QString TrimTextRight(const QString &text) {
    qsizetype end = text.size();
    while (end > 0 && IsTrimmed(text[end - 1])) --end;
    return text.left(end);
}

// With no "|", indexOf gives -1 and left(-1) keeps the whole text; for example "dům » x | noun"
// becomes "dům » x" after the right trim, then "dům x" once "» " is removed.
QString EntryText(const QString &displayText) {
    return TrimTextRight(displayText.left(displayText.indexOf(QLatin1Char('|'))))
        .remove(QStringLiteral("» "));
}

QString NodeTextForClipboard(const QString &displayText) {
    return TrimText(CleanClipboardText(EntryText(displayText)));
}
