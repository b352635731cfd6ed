#pragma once
#include <QElapsedTimer>
#include <vector>

#include "engine/ULookupSink.h"

// Hands finds to the main thread in bounded runs, in order. Each hand-over wakes the main
// thread, so finds read quickly travel together; a run also goes once its first find has
// waited a moment, so slow lookups still show each find soon. The very first find goes alone,
// at once: it is what the user waits for. One batch serves one run of a lookup.
class TFindBatch {
public:
    explicit TFindBatch(TLookupSink &sink) : sink_(sink) {}

    void Add(TFind find);
    // Hands over a run whose first find has waited long enough; call between rows.
    void Poll();
    // Hands over what is waiting.
    void Flush();

private:
    static constexpr size_t MaxRun = 256;
    static constexpr qint64 MaxWaitMs = 30;

    TLookupSink &sink_;
    std::vector<TFind> finds_;
    QElapsedTimer waiting_;
    bool handedOver_ = false;
};
