#pragma once
#include <QString>

#include "engine/USearchParams.h"

// What the window caption is made of besides the language pair.
class TCaptionSource {
public:
    virtual ~TCaptionSource() = default;
    virtual TDirection Direction() const = 0;
    virtual QString ApplicationTitle() const = 0;
    virtual QString OriginalDatabaseName() const = 0;
};
