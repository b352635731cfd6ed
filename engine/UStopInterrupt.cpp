/*
 * Ties SQLite's progress handler to a stop request. While an instance lives, SQLite asks the sink
 * every 1000 virtual machine steps, and a nonzero answer aborts the running statement.
 * IsInterruption recognises that abort by the low byte of the error code, the primary result code.
 */
#include "engine/UStopInterrupt.h"

#include <sqlite3.h>

namespace {

constexpr int StepsBetweenChecks = 1000;

int InterruptWhenStopped(void *sink) {
    return static_cast<const TLookupSink *>(sink)->StopRequested() ? 1 : 0;
}

}  // namespace

TStopInterrupt::TStopInterrupt(TConnection &connection, const TLookupSink &sink)
    : connection_(connection) {
    sqlite3_progress_handler(connection_.Handle(), StepsBetweenChecks, InterruptWhenStopped,
                             const_cast<TLookupSink *>(&sink));
}

TStopInterrupt::~TStopInterrupt() {
    if (connection_.IsOpen()) sqlite3_progress_handler(connection_.Handle(), 0, nullptr, nullptr);
}

bool TStopInterrupt::IsInterruption(const TDatabaseError &error) {
    return (error.Code() & 0xFF) == SQLITE_INTERRUPT;
}
