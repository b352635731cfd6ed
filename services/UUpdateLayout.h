#pragma once
#include <QString>

// Where releases are installed. The root holds "releases/<version>/" and the symbolic link
// "current" to the release in use; the program runs from "<root>/releases/<version>/" (or
// through "<root>/current/"). A program that runs from any other folder, such as a build
// tree, is its own root: its first update creates "releases" and "current" beside it.
// A program folder the user cannot write, or one under /usr, belongs to the system's
// package manager, which alone updates it.
class TUpdateLayout {
public:
    static TUpdateLayout ForProgramFolder(const QString &programFolder);

    const QString &Root() const { return root_; }
    const QString &ProgramFolder() const { return programFolder_; }
    QString ReleasesFolder() const;
    QString ReleaseFolder(const QString &version) const;
    QString CurrentLink() const;
    // The program the restart starts: "<root>/current/tolvan".
    QString CurrentProgram() const;
    bool IsManagedBySystem() const;

private:
    QString programFolder_;
    QString root_;
};
