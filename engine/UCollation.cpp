/*
 * Orders texts in a language's own way. A Windows locale identifier is mapped to an ICU locale,
 * and each thread opens one tertiary-strength collator per locale on first use and keeps it for
 * the life of the thread.
 */
#include "engine/UCollation.h"

#include <unicode/ucol.h>

#include <map>
#include <memory>

namespace {

struct TCollatorCloser {
    void operator()(UCollator *collator) const { ucol_close(collator); }
};
using TCollator = std::unique_ptr<UCollator, TCollatorCloser>;

TCollator OpenCollator(std::uint32_t localeId) {
    UErrorCode status = U_ZERO_ERROR;
    TCollator collator(ucol_open(IcuLocaleOf(localeId), &status));
    // The null is stored in the thread's map, so CompareInLanguage treats every pair as equal for
    // that locale, and the open is not tried again on that thread.
    if (U_FAILURE(status)) return nullptr;
    ucol_setStrength(collator.get(), UCOL_TERTIARY);
    return collator;
}

// ICU collators must not be shared between threads; a lookup worker and the main thread
// each get their own, one per locale.
UCollator *ThreadCollator(std::uint32_t localeId) {
    thread_local std::map<std::uint32_t, TCollator> collators;
    auto found = collators.find(localeId);
    if (found == collators.end()) found = collators.emplace(localeId, OpenCollator(localeId)).first;
    return found->second.get();
}

}  // namespace

const char *IcuLocaleOf(std::uint32_t localeId) {
    switch (localeId) {
        case 1029:
            return "cs_CZ";
        case 1033:
            return "en_US";
        case 1031:
            return "de_DE";
        case 1036:
            return "fr_FR";
        case 1049:
            return "ru_RU";
        case 1034:
            return "es_ES@collation=traditional";
        case 1045:
            return "pl_PL";
        default:
            // The empty name is ICU's root locale.
            return "";
    }
}

int CompareInLanguage(std::uint32_t localeId, QStringView a, QStringView b) {
    UCollator *collator = ThreadCollator(localeId);
    if (collator == nullptr) return 0;
    // UCOL_LESS, UCOL_EQUAL and UCOL_GREATER are -1, 0 and 1, so the cast yields exactly those
    // values.
    return static_cast<int>(ucol_strcoll(
        collator, reinterpret_cast<const UChar *>(a.utf16()), static_cast<int32_t>(a.size()),
        reinterpret_cast<const UChar *>(b.utf16()), static_cast<int32_t>(b.size())));
}
