/*
 * Prefixes an entry's text with speech tags chosen by language and figure.
 */
#include "services/USpeechText.h"

#include "common/UClipboardText.h"

QString SpeechTextOfNode(const QString &displayText, int languageId, const TSpokenVoice &voice) {
    QString text = EntryText(displayText);
    if (languageId == GermanLanguageId) {
        text.prepend(QStringLiteral("\\Pit=%1\\").arg(voice.pitch + 20));
    } else if (languageId == RussianLanguageId || languageId == SpanishLanguageId) {
        text.prepend(QStringLiteral("\\Spd=%1\\").arg(voice.speed - 40));
    }
    if (voice.characterName == QLatin1String("Robby")) {
        text.prepend(QStringLiteral("\\Chr=\"Monotone\"\\"));
    }
    return text;
}
