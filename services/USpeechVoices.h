#pragma once
#include <QString>

// The espeak-ng voice that speaks a language given by its Windows language identifier (1029
// Czech, 1033 English, ...); empty for a language without one.
QString SpeechVoiceFor(int languageId);
