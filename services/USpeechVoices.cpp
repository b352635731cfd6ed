/*
 * Maps a Windows language identifier to an espeak-ng voice name through a fixed switch.
 */
#include "services/USpeechVoices.h"

QString SpeechVoiceFor(int languageId) {
    // Names as espeak-ng's voice files are called in Debian's espeak-ng-data.
    switch (languageId) {
        case 1029:
            return QStringLiteral("cs");
        case 1031:
            return QStringLiteral("de");
        case 1033:
            return QStringLiteral("en-us");
        case 1034:
            return QStringLiteral("es");
        case 1036:
            return QStringLiteral("fr");
        case 1045:
            return QStringLiteral("pl");
        case 1049:
            return QStringLiteral("ru");
        // Any other identifier, 1041 for instance, yields an empty string.
        default:
            return {};
    }
}
