#pragma once
#include <QString>

// Makes a folder take no new files while it lives, the way a folder of someone else's does
// for a user: by its permissions, or for root, whom permissions do not stop, by the
// immutable flag. Works() is false where neither is possible; the test then skips.
class TUnwritableFolder {
public:
    explicit TUnwritableFolder(const QString &folder);
    ~TUnwritableFolder();
    TUnwritableFolder(const TUnwritableFolder &) = delete;
    TUnwritableFolder &operator=(const TUnwritableFolder &) = delete;

    bool Works() const { return works_; }

private:
    bool SetImmutable(bool on);

    QString folder_;
    bool immutable_ = false;
    bool works_ = false;
};
