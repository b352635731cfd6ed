#include "shell/UHighlightBoxes.h"

#include "engine/UTermQuery.h"

QList<QRect> HighlightBoxes(const QString &text, const QString &highlight, const QFontMetrics &bold,
                            QRect textRect) {
    const QChar lineBreak(QLatin1Char('\n'));
    QList<QRect> boxes;
    for (const QString &part : TermQuery::PatternPieces(highlight)) {
        // Replacing an empty part would put a break between every two characters.
        if (part.isEmpty()) continue;
        QString marked = text;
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
