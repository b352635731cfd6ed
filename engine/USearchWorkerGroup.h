#pragma once
#include <QObject>
#include <vector>

class TSearchWorker;

// The group of the two search workers (BothThread), so that they start and stop as one
// lookup: started is announced before its first member's start, ended after its last member's
// body has returned and before that member's own end. Main thread.
class TSearchWorkerGroup : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool IsRunning() const { return RunningCount() > 0; }
    int RunningCount() const;
    // Requests every member to stop; returns at once.
    void Stop();

signals:
    void started();
    void ended();

private:
    friend class TSearchWorker;
    void Add(TSearchWorker &member) { members_.push_back(&member); }
    void MemberStarting();
    void MemberEnded();

    std::vector<TSearchWorker *> members_;
};
