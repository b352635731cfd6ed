/*
 * Turns a clipboard change into search text, or into nothing: the text is cleaned and trimmed,
 * then dropped when longer than maxLength or when it is the program's own last text coming back.
 */
#include "services/UCapturedText.h"

#include "common/UClipboardText.h"
#include "engine/UTextEncoding.h"

bool IsOwnClipboardText(const QString &read, const QString &last) {
    if (read == last) return true;
    // Characters that Latin-1 lacks come back as "?", so a last text "čaj" matches a read "?aj".
    const QString throughLatin1 = QString::fromLatin1(last.toLatin1());
    const QString throughWindows1250 =
        DecodeText(EncodeText(last, TTextEncoding::Windows1250), TTextEncoding::Windows1250);
    return read == throughLatin1 || read == throughWindows1250;
}

std::optional<QString> TextToCapture(const QString &plainText, const QString &lastText,
                                     int maxLength) {
    const QString text = TrimText(CleanClipboardText(plainText));
    if (text.size() > maxLength || IsOwnClipboardText(text, lastText)) return std::nullopt;
    return text;
}
