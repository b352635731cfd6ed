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

class TPosixFileAttributes : public TFileAttributes {
public:
    bool ClearReadOnly(const QString &path) override;
};
