#pragma once
#include "engine/UFileAttributes.h"

// Stands for a read-only medium: the mark cannot be cleared.
class TStuckReadOnly : public TFileAttributes {
public:
    bool ClearReadOnly(const QString &) override { return true; }
};
