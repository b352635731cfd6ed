#pragma once
#include <QPalette>
#include <QString>
#include <QStringList>
#include <optional>

// The skins the program carries: in one folder, each skin a palette "<name>.skin" (JSON: colour
// roles of the active group, optional "disabled" roles) and a style sheet "<name>.qss", on Qt's
// Fusion style. Applying a skin changes the whole application, so that every window follows.
// A folder that is missing or unreadable holds no skins; nothing ever reports an error.
class TSkinLibrary {
public:
    struct TSkin {
        QPalette palette;
        QString styleSheet;
    };

    explicit TSkinLibrary(QString folder) : folder_(std::move(folder)) {}

    // Where the program keeps its skins under its read-only resources.
    static QString FolderIn(const QString &programFolder);

    // The skins' names, sorted, never the user's own skin data.
    QStringList Names() const;
    // Nothing when the folder holds no such skin or its palette cannot be read.
    std::optional<TSkin> Load(const QString &name) const;
    // Makes the skin the look of every window; false, with the look unchanged, when it
    // cannot be loaded.
    bool Apply(const QString &name) const;

private:
    QString folder_;
};
