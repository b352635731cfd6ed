#pragma once
#include <QString>

// Where the file dialogs of the user dictionary start: the folder last used, at first the
// user's documents folder. Never the program's folder, which the user cannot write once the
// program is installed.
class TDialogFolder {
public:
    QString Folder() const;
    // The folder of a file the user chose.
    void Remember(const QString &filePath);

private:
    QString last_;
};
