#pragma once
#include <QChar>
#include <QString>

// The text rules of the clipboard: what a copied text loses before it is looked up, and what
// a result-tree node puts into the clipboard. The keyboard redirect into the search box drops
// the same characters.

// One of the 16 characters a copied text loses: = / + * % # : ; ' \ | and bell, tab, line
// feed, carriage return, escape.
bool IsCleanUpCharacter(QChar c);
// Removes every clean-up character; nothing else changes.
QString CleanClipboardText(const QString &text);

// Removes the characters with codes 0 to 32 from both ends; other white space stays.
QString TrimText(const QString &text);
// The same at the right end only.
QString TrimTextRight(const QString &text);

// The term of a node's display text: what precedes the first "|" (the article, the comment),
// without trailing blanks and without the cross-reference marks "» ".
QString EntryText(const QString &displayText);
// The clipboard form of a node's display text: what precedes the first "|" (the article,
// the comment), without the cross-reference marks "» ", cleaned and trimmed.
QString NodeTextForClipboard(const QString &displayText);
