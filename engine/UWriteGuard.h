#pragma once
#include <QObject>

// Lets one write run at a time in the program: while any write holds the guard, the other
// writing commands are disabled and closing the program waits. Writes on the main thread
// let events run inside their transactions, so without it a second command could start a
// second transaction or close the connection under the first. Main thread.
class TWriteGuard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool IsWriting() const { return holders_ > 0; }

signals:
    // When the first write starts and when the last one ends.
    void writingChanged(bool writing);

private:
    friend class TWriteHold;
    void Add();
    void Remove();

    int holders_ = 0;
};

// One write's hold on the guard, for as long as it lives.
class TWriteHold {
public:
    explicit TWriteHold(TWriteGuard &guard) : guard_(guard) { guard_.Add(); }
    ~TWriteHold() { guard_.Remove(); }
    TWriteHold(const TWriteHold &) = delete;
    TWriteHold &operator=(const TWriteHold &) = delete;

private:
    TWriteGuard &guard_;
};
