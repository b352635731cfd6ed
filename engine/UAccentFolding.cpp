/*
 * Folds texts for lookups that ignore case and accents, and matches beginnings under a root
 * collator at primary strength. FoldWithSources decomposes each character, drops non-spacing
 * marks, folds case and strips strokes, and records for every kept character the UTF-16 stretch of
 * the source it came from. Fold keeps only the folded text, Occurrences uses the stretches to map
 * matches back onto the source, and Register exposes the fold to SQLite as FoldAccents.
 * PrefixLength compares ever longer beginnings of the term with the text through a collator of its
 * own thread.
 */
#include "engine/UAccentFolding.h"

#include <sqlite3.h>
#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/unorm2.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace AccentFolding {

namespace {

struct TCollatorCloser {
    void operator()(UCollator *collator) const { ucol_close(collator); }
};

// One collator per thread: ICU collators are not shared between threads.
UCollator *ThreadCollator() {
    // Opened once per thread on first use; a failed open leaves a null collator, which
    // PrefixLength reports as -1.
    thread_local std::unique_ptr<UCollator, TCollatorCloser> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<UCollator, TCollatorCloser> opened(ucol_open("", &status));
        if (U_FAILURE(status)) return std::unique_ptr<UCollator, TCollatorCloser>();
        ucol_setStrength(opened.get(), UCOL_PRIMARY);
        return opened;
    }();
    return collator.get();
}

// Letters that carry their mark in themselves: no decomposition drops it.
char32_t WithoutStroke(char32_t c) {
    switch (c) {
        case U'ł':
            return U'l';
        case U'ø':
            return U'o';
        case U'đ':
            return U'd';
        case U'ħ':
            return U'h';
        case U'ŧ':
            return U't';
        default:
            return c;
    }
}

// Letters whose mark makes another letter, as the collation has them: Russian й is not и.
bool KeepsItsMark(UChar32 c) {
    return c == U'й' || c == U'Й';
}

// The folded text with, for each of its characters, the stretch of the source it comes from.
struct TFolded {
    std::u32string text;
    std::vector<qsizetype> sourceStart;
    std::vector<qsizetype> sourceEnd;
};

TFolded FoldWithSources(QStringView source) {
    TFolded folded;
    folded.text.reserve(static_cast<size_t>(source.size()));
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2 *nfd = unorm2_getNFDInstance(&status);
    const auto *units = reinterpret_cast<const UChar *>(source.utf16());
    const auto length = static_cast<int32_t>(source.size());
    int32_t i = 0;
    while (i < length) {
        // start and i, after U16_NEXT, bound the whole source character, so every part of its
        // decomposition gets that same stretch.
        const int32_t start = i;
        UChar32 c;
        U16_NEXT(units, i, length, c);
        const auto add = [&](UChar32 part) {
            if (u_charType(part) == U_NON_SPACING_MARK) return;
            folded.text.push_back(
                WithoutStroke(static_cast<char32_t>(u_foldCase(part, U_FOLD_CASE_DEFAULT))));
            folded.sourceStart.push_back(start);
            folded.sourceEnd.push_back(i);
        };
        UChar decomposition[16];
        // ASCII has no decomposition, and й must keep its breve, so both skip NFD; -1 then adds
        // the character unchanged.
        const int32_t parts = c < 0x80 || KeepsItsMark(c) || U_FAILURE(status)
                                  ? -1
                                  : unorm2_getDecomposition(nfd, c, decomposition, 16, &status);
        if (parts <= 0 || U_FAILURE(status)) {
            status = U_ZERO_ERROR;
            add(c);
            continue;
        }
        // For example ů decomposes to u plus a ring; the ring is a non-spacing mark and gets no
        // entry, which leaves u.
        for (int32_t k = 0; k < parts;) {
            UChar32 part;
            U16_NEXT(decomposition, k, parts, part);
            add(part);
        }
    }
    return folded;
}

QString TextOf(const std::u32string &codePoints) {
    return QString::fromUcs4(codePoints.data(), static_cast<qsizetype>(codePoints.size()));
}

void FoldAccentsFunction(sqlite3_context *context, int, sqlite3_value **argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(context);
    const auto *text = static_cast<const char16_t *>(sqlite3_value_text16(argv[0]));
    // sqlite3_value_bytes16 counts bytes, so halving it gives UTF-16 units.
    const int bytes = sqlite3_value_bytes16(argv[0]);
    const QString folded = Fold(QStringView(text, bytes / 2));
    // SQLITE_TRANSIENT makes SQLite copy the result before the local QString is destroyed.
    sqlite3_result_text16(context, folded.utf16(), static_cast<int>(folded.size() * 2),
                          SQLITE_TRANSIENT);
}

}  // namespace

void Register(sqlite3 *db) {
    // Used by indexes and LIKE on both sides, so it must be harmless anywhere.
    sqlite3_create_function(db, "FoldAccents", 1,
                            SQLITE_UTF16 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                            FoldAccentsFunction, nullptr, nullptr);
}

qsizetype PrefixLength(QStringView term, QStringView text) {
    if (text.isEmpty()) return 0;
    UCollator *collator = ThreadCollator();
    if (collator == nullptr) return -1;
    const auto *units = reinterpret_cast<const UChar *>(term.utf16());
    const auto length = static_cast<int32_t>(term.size());
    if (length == 0) return -1;
    const auto order = [&](int32_t end) {
        return ucol_strcoll(collator, units, end, reinterpret_cast<const UChar *>(text.utf16()),
                            static_cast<int32_t>(text.size()));
    };
    // A longer beginning only adds weights, so the beginnings compare less, then equal, then
    // greater. The match mostly ends where the text does: the search starts there.
    int32_t end = std::min(length, static_cast<int32_t>(text.size()));
    // Moves end forward to a code-point boundary so that a surrogate pair is never split.
    U16_SET_CP_LIMIT(units, 0, end, length);
    UCollationResult at = order(end);
    // The beginning is too long, so step back one code point at a time until it no longer compares
    // greater; equal gives that length, and less means that no beginning matches.
    if (at == UCOL_GREATER) {
        while (at == UCOL_GREATER) {
            U16_BACK_1(units, 0, end);
            if (end == 0) return -1;
            at = order(end);
        }
        return at == UCOL_EQUAL ? end : -1;
    }
    // The beginning is equal or less, so keep extending; each equal length replaces the last one,
    // and the first greater one ends the loop. With term "dům" and text "du", "dů" is equal, so
    // matched is 2, and "dům" is greater.
    qsizetype matched = at == UCOL_EQUAL ? end : -1;
    while (end < length) {
        U16_FWD_1(units, end, length);
        at = order(end);
        if (at == UCOL_EQUAL) {
            matched = end;
        } else if (at == UCOL_GREATER) {
            break;
        }
    }
    return matched;
}

QString Fold(QStringView text) {
    return TextOf(FoldWithSources(text).text);
}

QList<TSpan> Occurrences(QStringView text, QStringView piece) {
    QList<TSpan> spans;
    // A piece that folds to nothing, such as marks alone, has no occurrences.
    const std::u32string wanted = FoldWithSources(piece).text;
    if (wanted.empty()) return spans;
    const TFolded folded = FoldWithSources(text);
    for (size_t at = folded.text.find(wanted); at != std::u32string::npos;
         at = folded.text.find(wanted, at + wanted.size())) {
        const size_t last = at + wanted.size() - 1;
        // Marks after the last character belong to it.
        const qsizetype end = last + 1 < folded.text.size()
                                  ? std::max(folded.sourceStart[last + 1], folded.sourceEnd[last])
                                  : text.size();
        spans.append({folded.sourceStart[at], end - folded.sourceStart[at]});
    }
    return spans;
}

}  // namespace AccentFolding
