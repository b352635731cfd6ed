#pragma once
#include <QByteArray>
#include <QString>

// Where the panel layout files are: the shipped ones among the program's read-only resources,
// the user's own in the user's folder, which is read first. A layout the user saves goes where
// it would be read from, beside the resources only while that folder takes files: a build tree
// does, an installed program's folder takes none from its users.
class TPanelLayoutFolders {
public:
    TPanelLayoutFolders(const QString &resourceFolder, const QString &userFolder);

    // The file of a layout's name in a folder: "<folder>/<name>.ini".
    static QString FileIn(const QString &folder, const QString &name);
    // The user's file of the name when there is one, else the shipped one.
    QString FileToRead(const QString &name) const;
    // False when neither folder takes the file.
    bool Write(const QString &name, const QByteArray &layout) const;

private:
    QString resourceFolder_;
    QString userFolder_;
};
