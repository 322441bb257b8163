#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include <QObject>
#include <QThread>

// Work that may block on something outside the process runs on a thread of its own, never on the
// window's: its result comes back as an ordinary event on the receiver's thread.

namespace runonworker_detail {
inline std::atomic<int> running{0};
} // namespace runonworker_detail

// Work started by runOnWorker() whose result has not yet been handed over: its thread still
// runs, or its result is still on its way to the receiver. Each ends soon after its work gives
// up, but a program may end before that; tests check that none outlives them, and that once
// none is left, every result has reached its receiver.
inline int runningWorkers() {
    return runonworker_detail::running;
}

// Runs `work` on a thread of its own and hands its result to `done` on `receiver`'s thread,
// unless `receiver` is gone by then. The thread is never waited for: `work` must end by itself.
template <class Result>
void runOnWorker(QObject* receiver, std::function<Result()> work,
                 std::function<void(const Result&)> done) {
    auto result = std::make_shared<Result>();
    ++runonworker_detail::running;
    QThread* thread = QThread::create([result, work = std::move(work)] { *result = work(); });
    QObject::connect(thread, &QThread::finished, receiver,
                     [result, done = std::move(done)] { done(*result); });
    // The thread object belongs to the thread that started the work, which is the receiver's
    // where the work is started from the receiver's own thread: this then comes after `done`,
    // or in its place where the receiver is gone. Counted down on the worker, the count could
    // reach 0 while the result was still on its way.
    QObject::connect(thread, &QThread::finished, thread, [thread] {
        --runonworker_detail::running;
        thread->deleteLater();
    });
    thread->start();
}
