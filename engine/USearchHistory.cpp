/*
 * Keeps the lookup history in the lists of the stored properties, so the references that List and
 * WorkingList return change in place on each record. Record picks the list from the side the
 * current direction searches and from the lookup's kind. It puts a new text first, cuts the list
 * to HistoryMax and announces which list changed.
 */
#include "engine/USearchHistory.h"

#include <algorithm>

namespace {

// As a template it serves both the const properties of List and the mutable ones of Record with
// one side-and-kind mapping.
template <typename TProperties>
auto &ListIn(TProperties &stored, TLanguageSide side, THistoryKind kind) {
    const bool first = side == TLanguageSide::Lang1;
    if (kind == THistoryKind::Pattern)
        return first ? stored.lang1PatternHistory : stored.lang2PatternHistory;
    return first ? stored.lang1History : stored.lang2History;
}

THistoryKind HistoryKindOf(TSearchKind kind) {
    return kind == TSearchKind::Pattern ? THistoryKind::Pattern : THistoryKind::Normal;
}

}  // namespace

TSearchHistory::TSearchHistory(TStoredProperties &stored, const TCaptureSettings &capture,
                               const TSearchSettings &search, QObject *parent)
    : QObject(parent), stored_(stored), capture_(capture), search_(search) {}

void TSearchHistory::Record(const QString &text, TSearchKind kind) {
    if (kind == TSearchKind::Entire) return;
    const TLanguageSide side = SearchedSide(search_.Direction());
    QStringList &texts = ListIn(stored_, side, HistoryKindOf(kind));
    // A hand-edited profile may hold a limit below one: the list then stays empty.
    const qsizetype limit = std::max(capture_.HistoryMax(), 0);
    // A repeated text keeps its place and sends no signal. With limit 3, [a, b, c] and d: prepend
    // gives [d, a, b, c] and resize gives [d, a, b].
    if (texts.contains(text) || (limit == 0 && texts.isEmpty())) return;
    texts.prepend(text);
    texts.resize(std::min(texts.size(), limit));
    emit listChanged(side, HistoryKindOf(kind));
}

const QStringList &TSearchHistory::List(TLanguageSide side, THistoryKind kind) const {
    return ListIn(stored_, side, kind);
}

const QStringList &TSearchHistory::WorkingList() const {
    return List(SearchedSide(search_.Direction()), HistoryKindOf(search_.SearchKind()));
}
