#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

#include "engine/UTranslationRows.h"

// A background tint of the term tree: the tree's normal window colour, or a colour.
struct TTreeTint {
    bool windowColour = true;
    int red = 255;
    int green = 255;
    int blue = 255;

    static TTreeTint Window() { return {}; }
    static TTreeTint Rgb(int red, int green, int blue) { return {false, red, green, blue}; }
    bool operator==(const TTreeTint &other) const = default;
};

// A found term or phrase with its translation rows, read on the worker so that the main
// thread only adds the nodes.
struct TFind {
    qint64 id = 0;
    TTranslationRows rows;
};

// How a lookup body on a worker thread reaches the main thread.
class TLookupSink {
public:
    virtual ~TLookupSink() = default;

    // True once a stop was requested; any thread.
    virtual bool StopRequested() const = 0;
    // Hands finds to the main thread, which adds them in order, maybe after this returns.
    // Does nothing when stopping.
    virtual void HandOver(std::vector<TFind> finds) = 0;
};

// The term lookup's further requests to the main thread; none of them waits.
class TTermLookupSink : public TLookupSink {
public:
    virtual void Tint(const TTreeTint &tint) = 0;
    // The text the current statement searches for, which the term tree highlights.
    virtual void SetEffectiveText(const QString &text) = 0;
    virtual void SetBusy(bool busy) = 0;
    // One line for the diagnostics log.
    virtual void ReportError(const QString &message) = 0;
};
