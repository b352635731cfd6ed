/*
 * Registers the ICU text rules on each SQLite connection and offers the same folding and matching
 * to C++ callers. Both paths fold every code point with ICU simple case folding: FoldInto reads
 * SQLite's UTF-8 and FoldedCodePoints reads QString's UTF-16. They then split the pattern into
 * runs, single wildcards and literals, and match with one backtracking loop. Collators handed to
 * SQLite belong to the connection. The collator for C++ comparisons is one per thread.
 */
#include "engine/UTextRules.h"

#include <sqlite3.h>
#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/UAccentFolding.h"

namespace {

struct TCollatorCloser {
    void operator()(UCollator *collator) const { ucol_close(collator); }
};
using TCollator = std::unique_ptr<UCollator, TCollatorCloser>;

TCollator OpenRootCollator(UColAttributeValue strength) {
    UErrorCode status = U_ZERO_ERROR;
    // The empty locale name opens the root collator; the strength alone decides whether case, or
    // case and accents, are ignored.
    TCollator collator(ucol_open("", &status));
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    ucol_setStrength(collator.get(), strength);
    return collator;
}

TCollator OpenCaseInsensitiveCollator() {
    return OpenRootCollator(UCOL_SECONDARY);
}

// ICU collators are not shared between threads: each connection and each thread has its own.
UCollator &ThreadCollator() {
    // Opened on the thread's first call and closed when the thread exits.
    thread_local TCollator collator = OpenCaseInsensitiveCollator();
    return *collator;
}

int CollateUtf8(void *context, int lengthA, const void *a, int lengthB, const void *b) {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result =
        ucol_strcollUTF8(static_cast<UCollator *>(context), static_cast<const char *>(a), lengthA,
                         static_cast<const char *>(b), lengthB, &status);
    // SQLite's comparison callback has no way to report an error, so an ICU failure compares as
    // equal; ICU's -1, 0 and 1 already carry SQLite's sign convention.
    return U_FAILURE(status) ? 0 : static_cast<int>(result);
}

void DestroyCollator(void *context) {
    ucol_close(static_cast<UCollator *>(context));
}

void RegisterCollation(sqlite3 *db, const char *name, UColAttributeValue strength) {
    TCollator collator = OpenRootCollator(strength);
    const int rc = sqlite3_create_collation_v2(db, name, SQLITE_UTF8, collator.get(), CollateUtf8,
                                               DestroyCollator);
    if (rc != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
    // Released only after registration succeeds; if it throws, the unique_ptr still closes the
    // collator as the exception leaves.
    collator.release();  // the connection owns it now
}

void FoldInto(std::u32string &out, const unsigned char *utf8, int length) {
    out.clear();
    int i = 0;
    while (i < length) {
        UChar32 c;
        U8_NEXT(utf8, i, length, c);
        // U8_NEXT gives a negative value for a malformed sequence; it becomes U+FFFD, so every
        // byte run still yields characters. Each code point folds to exactly one, so out holds one
        // entry per character.
        if (c < 0) c = 0xFFFD;
        out.push_back(static_cast<char32_t>(u_foldCase(c, U_FOLD_CASE_DEFAULT)));
    }
}

std::u32string FoldedCodePoints(const unsigned char *utf8, int length) {
    std::u32string out;
    out.reserve(static_cast<size_t>(length));
    FoldInto(out, utf8, length);
    return out;
}

std::u32string FoldedCodePoints(QStringView text) {
    std::u32string out;
    out.reserve(static_cast<size_t>(text.size()));
    const auto *units = reinterpret_cast<const UChar *>(text.utf16());
    const int length = static_cast<int>(text.size());
    int i = 0;
    while (i < length) {
        UChar32 c;
        // An unpaired surrogate comes back as itself, never negative, so no replacement is needed
        // here.
        U16_NEXT(units, i, length, c);
        out.push_back(static_cast<char32_t>(u_foldCase(c, U_FOLD_CASE_DEFAULT)));
    }
    return out;
}

enum class TTokenKind { AnyRun, AnyOne, Literal };
struct TToken {
    TTokenKind kind;
    char32_t c;
};

std::vector<TToken> Tokenise(const std::u32string &pattern, char32_t escape) {
    std::vector<TToken> tokens;
    tokens.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char32_t c = pattern[i];
        // An escape that ends the pattern has nothing to quote and falls through to the other
        // branches: with escape '\' the pattern "a\" tokenises to 'a' and the literal '\'.
        if (escape != 0 && c == escape && i + 1 < pattern.size()) {
            tokens.push_back({TTokenKind::Literal, pattern[++i]});
        } else if (c == U'%') {
            tokens.push_back({TTokenKind::AnyRun, 0});
        } else if (c == U'_') {
            tokens.push_back({TTokenKind::AnyOne, 0});
        } else {
            tokens.push_back({TTokenKind::Literal, c});
        }
    }
    return tokens;
}

// Linear backtracking to the last '%': no recursion, so long texts cannot exhaust the stack.
bool Matches(const std::vector<TToken> &pattern, const std::u32string &text) {
    // Example, pattern "a%c" and text "abc": 'a' matches; '%' records starP 1 and starT 1; 'c'
    // fails on 'b', so p returns to 2 and t to 2; 'c' matches and the text ends with p at 3.
    // Trailing '%' tokens match nothing, so "ab%" matches "ab"; an empty pattern matches only
    // empty text.
    size_t p = 0, t = 0;
    size_t starP = std::u32string::npos, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p].kind == TTokenKind::AnyRun) {
            starP = p++;
            starT = t;
        } else if (p < pattern.size() &&
                   (pattern[p].kind == TTokenKind::AnyOne || pattern[p].c == text[t])) {
            ++p;
            ++t;
        } else if (starP != std::u32string::npos) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p].kind == TTokenKind::AnyRun) ++p;
    return p == pattern.size();
}

// The folded pattern is kept with the statement while it stays the same, so a scan tokenises
// it once, and each row's text is folded into one reused buffer: no allocation per row.
struct TCachedPattern {
    // The pattern's raw UTF-8 bytes, compared with each row's pattern argument to tell whether the
    // cached tokens still apply.
    std::string source;
    char32_t escape;
    std::vector<TToken> tokens;
};

void DeleteCachedPattern(void *pattern) {
    delete static_cast<TCachedPattern *>(pattern);
}

void LikeFunction(sqlite3_context *context, int argc, sqlite3_value **argv) {
    // SQLite calls like(pattern, text[, escape]).
    for (int i = 0; i < argc; ++i) {
        // A NULL argument of any kind gives NULL, as SQL LIKE does.
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(context);
    }
    char32_t escape = 0;
    if (argc == 3) {
        // The escape is folded as the pattern is, so it compares with the folded code points. It
        // must fold to exactly one code point.
        const std::u32string e =
            FoldedCodePoints(sqlite3_value_text(argv[2]), sqlite3_value_bytes(argv[2]));
        if (e.size() != 1) {
            return sqlite3_result_error(context, "ESCAPE expression must be a single character",
                                        -1);
        }
        escape = e[0];
    }
    const auto *patternText = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const std::string_view source(patternText, static_cast<size_t>(sqlite3_value_bytes(argv[0])));
    // Slot 0 is tied to argument 0, the pattern; SQLite keeps it across the rows of one statement
    // while that argument stays constant.
    auto *pattern = static_cast<TCachedPattern *>(sqlite3_get_auxdata(context, 0));
    if (pattern == nullptr || pattern->source != source || pattern->escape != escape) {
        pattern = new TCachedPattern{
            std::string(source), escape,
            Tokenise(FoldedCodePoints(sqlite3_value_text(argv[0]), sqlite3_value_bytes(argv[0])),
                     escape)};
        sqlite3_set_auxdata(context, 0, pattern, DeleteCachedPattern);
        // SQLite may drop it at once; then it is fetched again for the next row.
        pattern = static_cast<TCachedPattern *>(sqlite3_get_auxdata(context, 0));
        // The pointer passed to sqlite3_set_auxdata may already have been freed through
        // DeleteCachedPattern, so only the re-fetched one is used.
        if (pattern == nullptr) {
            return sqlite3_result_error_nomem(context);
        }
    }
    // One buffer per thread, reused by every row; FoldInto clears it first.
    thread_local std::u32string text;
    FoldInto(text, sqlite3_value_text(argv[1]), sqlite3_value_bytes(argv[1]));
    sqlite3_result_int(context, Matches(pattern->tokens, text) ? 1 : 0);
}

// FoldCase(text): the text folded as LIKE folds it, for indexes that must agree with LIKE.
void FoldCaseFunction(sqlite3_context *context, int, sqlite3_value **argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(context);
    thread_local std::u32string folded;
    FoldInto(folded, sqlite3_value_text(argv[0]), sqlite3_value_bytes(argv[0]));
    std::string utf8;
    utf8.reserve(folded.size() * 2);
    for (const char32_t c : folded) {
        char buffer[U8_MAX_LENGTH];
        int length = 0;
        // U8_MAX_LENGTH bytes hold any code point; malformed input was already replaced by U+FFFD,
        // so each value encodes.
        U8_APPEND_UNSAFE(buffer, length, static_cast<UChar32>(c));
        utf8.append(buffer, static_cast<size_t>(length));
    }
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is destroyed on return.
    sqlite3_result_text(context, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

}  // namespace

namespace TextRules {

void Register(sqlite3 *db) {
    RegisterCollation(db, CollationName, UCOL_SECONDARY);
    // Every connection gets its own collator objects, freed with the connection. UNICODE_CI
    // ignores case only, while primary strength ignores accents too.
    RegisterCollation(db, AccentFolding::CollationName, UCOL_PRIMARY);
    AccentFolding::Register(db);
    // SQLite's LIKE operator calls like(pattern, text), and with ESCAPE like(pattern, text,
    // escape), so both arities are replaced.
    for (const int argc : {2, 3}) {
        sqlite3_create_function(db, "like", argc, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                LikeFunction, nullptr, nullptr);
    }
    // Used by the schema's triggers, so it must be harmless there.
    sqlite3_create_function(db, "FoldCase", 1,
                            SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                            FoldCaseFunction, nullptr, nullptr);
}

QString FoldCase(QStringView text) {
    const std::u32string folded = FoldedCodePoints(text);
    return TextOfCodePoints(folded.data(), static_cast<qsizetype>(folded.size()));
}

QString TextOfCodePoints(const char32_t *codePoints, qsizetype count) {
    QString text;
    text.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const char32_t c = codePoints[i];
        // Code points above U+FFFF are written as a surrogate pair.
        if (QChar::requiresSurrogates(c)) {
            text += QChar(QChar::highSurrogate(c));
            text += QChar(QChar::lowSurrogate(c));
        } else {
            text += QChar(static_cast<char16_t>(c));
        }
    }
    return text;
}

bool LikeMatches(QStringView pattern, QStringView text, char32_t escape) {
    // Folds and tokenises on every call; there is no pattern cache here, and the escape is
    // compared unfolded.
    return Matches(Tokenise(FoldedCodePoints(pattern), escape), FoldedCodePoints(text));
}

std::uint32_t CollatorVersion() {
    UVersionInfo version;
    ucol_getVersion(&ThreadCollator(), version);
    return (std::uint32_t{version[0]} << 24) | (std::uint32_t{version[1]} << 16) |
           (std::uint32_t{version[2]} << 8) | std::uint32_t{version[3]};
}

// Uses the thread's secondary-strength collator, the same rule UNICODE_CI applies in SQL.
int CompareIgnoringCase(QStringView a, QStringView b) {
    return static_cast<int>(
        ucol_strcoll(&ThreadCollator(), reinterpret_cast<const UChar *>(a.utf16()),
                     static_cast<int32_t>(a.size()), reinterpret_cast<const UChar *>(b.utf16()),
                     static_cast<int32_t>(b.size())));
}

}  // namespace TextRules
