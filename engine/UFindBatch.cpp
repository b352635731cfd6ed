#include "engine/UFindBatch.h"

void TFindBatch::Add(qint64 id) {
    if (ids_.empty()) waiting_.start();
    ids_.push_back(id);
    if (!handedOver_ || ids_.size() >= MaxRun) Flush();
}

void TFindBatch::Poll() {
    if (!ids_.empty() && waiting_.elapsed() >= MaxWaitMs) Flush();
}

void TFindBatch::Flush() {
    if (ids_.empty()) return;
    std::vector<qint64> run;
    run.swap(ids_);
    handedOver_ = true;
    sink_.HandOver(run);
}
