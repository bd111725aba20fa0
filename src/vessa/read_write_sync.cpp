/*
 * One worker thread drains a shared queue of tasks. Consecutive WriteRequests are taken off
 * together and passed to the write handler in one call, while each function task runs on its own
 * in queue order. The worker receives its own shared_ptr to the queue, so the queue outlives this
 * object even after the worker is detached. push updates the atomic count under the mutex; this
 * lets the worker spin on the count briefly before it blocks on the condition variable.
 */
#include "read_write_sync.h"

namespace vessa {

ReadWriteSync::ReadWriteSync(WriteHandler handler)
    : m_queue(std::make_shared<Queue>())
{
    m_queue->handler = std::move(handler);
    m_thread = std::thread(&ReadWriteSync::run, m_queue);
}

ReadWriteSync::~ReadWriteSync()
{
    stop();
}

void ReadWriteSync::push(Task task)
{
    {
        std::lock_guard lock(m_queue->mutex);
        m_queue->tasks.push_back(std::move(task));
        m_queue->queued.store(m_queue->tasks.size(), std::memory_order_release);
    }
    m_queue->wake.notify_one();
}

void ReadWriteSync::syncWrite(WriteRequest request)
{
    push(std::move(request));
}

void ReadWriteSync::syncReadWrite(std::function<void()> task)
{
    push(std::move(task));
}

bool ReadWriteSync::isWorkerThread() const noexcept
{
    return std::this_thread::get_id() == m_thread.get_id();
}

void ReadWriteSync::stop()
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_queue->mutex);
        m_queue->stopping = true;
    }
    m_queue->wake.notify_one();
    // When stop is called on the worker itself, for example from inside a task, joining would
    // deadlock. The thread is detached instead and drains the rest of the queue on its own before
    // run returns.
    if (isWorkerThread())
        m_thread.detach();
    else
        m_thread.join();
}

void ReadWriteSync::run(std::shared_ptr<Queue> queue)
{
    std::vector<WriteRequest> group;
    for (;;) {
        std::function<void()> task;
        if (queue->queued.load(std::memory_order_acquire) == 0) {
            // The spin only delays the wait; the wait's predicate below still makes the decision,
            // so a push during or after the spin is never missed.
            const auto until = std::chrono::steady_clock::now() + kIdleSpin;
            while (queue->queued.load(std::memory_order_acquire) == 0
                   && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
        }
        {
            std::unique_lock lock(queue->mutex);
            queue->wake.wait(lock, [&] { return !queue->tasks.empty() || queue->stopping; });
            // Stopping takes effect only once the queue is empty, so every task queued before stop
            // still runs.
            if (queue->tasks.empty())
                return;
            if (auto *write = std::get_if<WriteRequest>(&queue->tasks.front())) {
                std::size_t bytes = 0;
                // A group ends at the first function task, at 4096 requests, or once the bytes
                // reach 1 MiB. The byte limit is checked before each request is added, so a group
                // can go past it by its last request: 1,000,000 bytes followed by a 100,000-byte
                // request gives 1,100,000.
                while (!queue->tasks.empty() && group.size() < kMaxGroupRequests
                       && bytes < kMaxGroupBytes) {
                    write = std::get_if<WriteRequest>(&queue->tasks.front());
                    if (!write)
                        break;
                    bytes += write->bytes.size();
                    group.push_back(std::move(*write));
                    queue->tasks.pop_front();
                }
                queue->queued.store(queue->tasks.size(), std::memory_order_release);
            } else {
                task = std::move(std::get<std::function<void()>>(queue->tasks.front()));
                queue->tasks.pop_front();
                queue->queued.store(queue->tasks.size(), std::memory_order_release);
            }
        }
        if (!group.empty()) {
            // The handler runs outside the mutex, so other threads can keep pushing meanwhile.
            // Clearing group afterwards keeps its capacity for the next group.
            queue->handler(group);
            group.clear();
        } else if (task) {
            task();
        }
    }
}

} // namespace vessa
