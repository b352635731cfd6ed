#pragma once
#include "engine/UDatabase.h"
#include "engine/ULookupSink.h"

// While it lives, a statement running on the connection gives up with SQLITE_INTERRUPT soon
// after a stop is requested, so a long pattern scan honours Stop even between two rows.
// Created and destroyed on the thread that owns the connection.
class TStopInterrupt {
public:
    TStopInterrupt(TConnection &connection, const TLookupSink &sink);
    ~TStopInterrupt();
    TStopInterrupt(const TStopInterrupt &) = delete;
    TStopInterrupt &operator=(const TStopInterrupt &) = delete;

    // Whether the error is this interruption rather than a fault.
    static bool IsInterruption(const TDatabaseError &error);

private:
    TConnection &connection_;
};
