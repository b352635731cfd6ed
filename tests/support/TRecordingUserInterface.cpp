/*
 * Stores every message, question, status and dialog call in public fields for assertions, and
 * answers questions from scripted values.
 */
#include "tests/support/TRecordingUserInterface.h"

void TRecordingUserInterface::ShowMessage(const QString &text, const QString &caption,
                                          TMessageIcon icon) {
    messages.push_back({text, caption, icon});
}

bool TRecordingUserInterface::AskYesNo(const QString &text, const QString &) {
    questions.append(text);
    // With no scripted answer left, the question is still recorded and answered no.
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

QString TRecordingUserInterface::PickDictionaryFile(const QString &currentFile,
                                                    const QString &initialFolder) {
    lastDialogFile = currentFile;
    lastDialogFolder = initialFolder;
    return pickedFile;
}
