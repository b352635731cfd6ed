#pragma once
#include <QString>
#include <optional>

// What a clipboard change gives the search box.

// Whether a text read from the clipboard is the program's own last clipboard text: the same,
// or the same after a round trip through an 8-bit encoding that X11 and the text exchange use
// (Latin-1, Windows-1250), where characters the code page lacks became "?".
bool IsOwnClipboardText(const QString &read, const QString &last);

// The clipboard's plain text cleaned of the clean-up characters and trimmed; nothing when it
// is longer than maxLength (it is ignored whole) or is the program's own last text.
std::optional<QString> TextToCapture(const QString &plainText, const QString &lastText,
                                     int maxLength);
