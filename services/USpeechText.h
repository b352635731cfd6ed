#pragma once
#include <QString>

// What the speech character says for a result-tree node: the entry alone, with the speech
// tags that tune the voice to the language and to the figure in front of it.

// Windows language identifiers of the languages whose voices are tuned.
inline constexpr int GermanLanguageId = 1031;
inline constexpr int RussianLanguageId = 1049;
inline constexpr int SpanishLanguageId = 1034;

struct TSpokenVoice {
    QString characterName;
    // The character's base pitch and speed.
    int pitch = 0;
    int speed = 0;
};

// German is spoken 20 higher; Russian and Spanish 40 words a minute slower; Robby's voice is
// monotone. The tags come in that order: the voice, then pitch or speed, then the entry.
QString SpeechTextOfNode(const QString &displayText, int languageId, const TSpokenVoice &voice);
