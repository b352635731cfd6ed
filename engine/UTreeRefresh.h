#pragma once
#include <QObject>

// When a result tree is painted during a lookup. With UpdateTree on every node is painted as
// it arrives; with it off the first screenful is, then painting is held back until the worker
// ends. A view follows heldChanged (no painting while held) and repaintRequested.
class TTreeRefresh : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The number of rows the view can show (its height over the default row height).
    void SetVisibleRows(int rows) { visibleRows_ = rows; }
    // First-screen threshold and flag for a new lookup.
    void StartLookup();
    // Progress of a worker: once enough top-level nodes were added, paints what is there
    // and holds painting back from then on, when holding back is allowed.
    void Progress(int topLevelNodesAdded, bool holdBackAllowed);
    // Ends holding back and repaints.
    void Finish();
    void Repaint() { emit repaintRequested(); }

    bool IsHeld() const { return held_; }
    bool FirstScreen() const { return firstScreen_; }
    int Threshold() const { return threshold_; }

signals:
    void heldChanged(bool held);
    void repaintRequested();

private:
    void SetHeld(bool held);

    int visibleRows_ = 20;
    int threshold_ = 22;
    bool firstScreen_ = false;
    bool held_ = false;
};
