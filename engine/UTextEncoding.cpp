#include "engine/UTextEncoding.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <QStringConverter>
#include <memory>
#include <stdexcept>

namespace {

struct TConverterCloser {
    void operator()(UConverter *converter) const { ucnv_close(converter); }
};
using TConverter = std::unique_ptr<UConverter, TConverterCloser>;

void Check(UErrorCode status) {
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
}

// ICU's own substitution skips invisible characters (bidi marks, joiners, U+FEFF); a text
// must not lose them without a trace, so every one becomes "?" too.
void SubstituteEveryCharacter(const void *, UConverterFromUnicodeArgs *args, const UChar *, int32_t,
                              UChar32, UConverterCallbackReason reason, UErrorCode *status) {
    if (reason > UCNV_IRREGULAR) return;
    *status = U_ZERO_ERROR;
    ucnv_cbFromUWriteSub(args, 0, status);
}

TConverter OpenWindows1250() {
    UErrorCode status = U_ZERO_ERROR;
    TConverter converter(ucnv_open("windows-1250", &status));
    Check(status);
    ucnv_setSubstChars(converter.get(), "?", 1, &status);
    Check(status);
    ucnv_setFromUCallBack(converter.get(), SubstituteEveryCharacter, nullptr, nullptr, nullptr,
                          &status);
    Check(status);
    return converter;
}

const UChar *Units(const QString &text) {
    return reinterpret_cast<const UChar *>(text.utf16());
}

}  // namespace

QByteArray EncodeText(const QString &text, TTextEncoding encoding) {
    if (encoding == TTextEncoding::Utf8) return QStringEncoder(QStringConverter::Utf8)(text);
    TConverter converter = OpenWindows1250();
    // One byte per code unit at most; a surrogate pair gives a single "?".
    QByteArray bytes(text.size(), Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_fromUChars(converter.get(), bytes.data(), static_cast<int32_t>(bytes.size()),
                        Units(text), static_cast<int32_t>(text.size()), &status);
    if (status == U_STRING_NOT_TERMINATED_WARNING) status = U_ZERO_ERROR;
    Check(status);
    bytes.truncate(length);
    return bytes;
}

QString DecodeText(const QByteArray &bytes, TTextEncoding encoding) {
    // The decoder skips a leading byte-order mark; stateless, it also replaces a sequence
    // cut off by the end of the file.
    if (encoding == TTextEncoding::Utf8) {
        return QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless)(bytes);
    }
    TConverter converter = OpenWindows1250();
    QString text(bytes.size(), Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_toUChars(converter.get(), reinterpret_cast<UChar *>(text.data()),
                                         static_cast<int32_t>(text.size()), bytes.constData(),
                                         static_cast<int32_t>(bytes.size()), &status);
    if (status == U_STRING_NOT_TERMINATED_WARNING) status = U_ZERO_ERROR;
    Check(status);
    text.truncate(length);
    return text;
}
