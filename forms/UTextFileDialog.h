#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "engine/UTextEncoding.h"

class QWidget;

// A user dictionary text file chosen in a file dialog, with the encoding its file type names.
struct TTextFileChoice {
    QString path;
    TTextEncoding encoding = TTextEncoding::Utf8;
};

// Asks for a text file in a dialog that starts in folder; nothing when the user cancels. The
// windows take one so that tests can answer without a dialog.
using TTextFilePicker =
    std::function<std::optional<TTextFileChoice>(QWidget *parent, const QString &folder)>;

// The Open dialog of the import.
std::optional<TTextFileChoice> PickTextFileToOpen(QWidget *parent, const QString &folder);
// The Save dialog of the export: "export.txt" offered, ".txt" added to a name without a
// suffix, an existing file replaced only when the user agrees.
std::optional<TTextFileChoice> PickTextFileToSave(QWidget *parent, const QString &folder);
