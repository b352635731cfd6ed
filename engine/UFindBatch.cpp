/*
 * Collects finds and hands them to the sink in runs.
 */
#include "engine/UFindBatch.h"

void TFindBatch::Add(TFind find) {
    if (finds_.empty()) waiting_.start();
    finds_.push_back(std::move(find));
    // Before the first hand-over each find goes alone. After it, only a full run of 256 flushes
    // here, and the rest wait for Poll or Flush.
    if (!handedOver_ || finds_.size() >= MaxRun) Flush();
}

void TFindBatch::Poll() {
    if (!finds_.empty() && waiting_.elapsed() >= MaxWaitMs) Flush();
}

void TFindBatch::Flush() {
    if (finds_.empty()) return;
    std::vector<TFind> run;
    run.swap(finds_);
    handedOver_ = true;
    sink_.HandOver(std::move(run));
}
