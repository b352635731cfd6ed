/*
 * Computes the highlight rectangles for one line of node text. Each non-empty piece of the pattern
 * is found either through accent-folded spans or by marking its exact matches with line breaks and
 * splitting. A match's box starts after the bold width of the text before it.
 */
#include "shell/UHighlightBoxes.h"

#include "engine/UAccentFolding.h"
#include "engine/UTermQuery.h"

QList<QRect> HighlightBoxes(const QString &text, const QString &highlight, const QFontMetrics &bold,
                            QRect textRect, bool ignoreAccents) {
    const QChar lineBreak(QLatin1Char('\n'));
    QList<QRect> boxes;
    for (const QString &part : TermQuery::PatternPieces(highlight)) {
        // Replacing an empty part would put a break between every two characters.
        if (part.isEmpty()) continue;
        if (ignoreAccents) {
            for (const AccentFolding::TSpan &span : AccentFolding::Occurrences(text, part)) {
                boxes << QRect(
                    textRect.left() + bold.horizontalAdvance(text.left(span.start)), textRect.top(),
                    bold.horizontalAdvance(text.mid(span.start, span.length)), textRect.height());
            }
            continue;
        }
        QString marked = text;
        // Wrapping each match in breaks makes every match a piece of its own; e.g. text "abab" and
        // part "b" split into "a", "b", "a", "b", "", giving boxes after "a" and after "a", "b",
        // "a" summed.
        marked.replace(part, lineBreak + part + lineBreak, Qt::CaseSensitive);
        int x = textRect.left();
        for (const QString &piece : marked.split(lineBreak)) {
            const int width = bold.horizontalAdvance(piece);
            if (piece == part) boxes << QRect(x, textRect.top(), width, textRect.height());
            x += width;
        }
    }
    return boxes;
}
