#pragma once
#include <QString>

// The read-only mark of a dictionary file. The session clears it before opening; a file that
// stays read-only (a read-only medium, another owner's file) is opened read-only.
class TFileAttributes {
public:
    virtual ~TFileAttributes() = default;
    // Gives the owner write permission, keeping the other permission bits; returns whether
    // the file still cannot be written.
    virtual bool ClearReadOnly(const QString &path) = 0;
};

// A file counts as writable only in a folder that takes new files too: writing makes a
// journal beside the dictionary. In a folder that does not, the file's mark is left alone.
class TPosixFileAttributes : public TFileAttributes {
public:
    bool ClearReadOnly(const QString &path) override;
};

// For readers that must leave the file exactly as it is: its mode is never touched and the
// session opens it read-only.
class TLeaveFileAsItIs : public TFileAttributes {
public:
    bool ClearReadOnly(const QString &) override { return true; }
};
