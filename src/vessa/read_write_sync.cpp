#include "read_write_sync.h"

namespace vessa {

ReadWriteSync::ReadWriteSync(WriteHandler handler)
    : queue_(std::make_shared<Queue>())
{
    queue_->handler = std::move(handler);
    thread_ = std::thread(&ReadWriteSync::run, queue_);
}

ReadWriteSync::~ReadWriteSync()
{
    stop();
}

void ReadWriteSync::push(Task task)
{
    {
        std::lock_guard lock(queue_->mutex);
        queue_->tasks.push_back(std::move(task));
        queue_->queued.store(queue_->tasks.size(), std::memory_order_release);
    }
    queue_->wake.notify_one();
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
    return std::this_thread::get_id() == thread_.get_id();
}

void ReadWriteSync::stop()
{
    if (!thread_.joinable())
        return;
    {
        std::lock_guard lock(queue_->mutex);
        queue_->stopping = true;
    }
    queue_->wake.notify_one();
    if (isWorkerThread())
        thread_.detach();
    else
        thread_.join();
}

void ReadWriteSync::run(std::shared_ptr<Queue> queue)
{
    std::vector<WriteRequest> group;
    for (;;) {
        std::function<void()> task;
        if (queue->queued.load(std::memory_order_acquire) == 0) {
            const auto until = std::chrono::steady_clock::now() + idleSpin;
            while (queue->queued.load(std::memory_order_acquire) == 0
                   && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
        }
        {
            std::unique_lock lock(queue->mutex);
            queue->wake.wait(lock, [&] { return !queue->tasks.empty() || queue->stopping; });
            if (queue->tasks.empty())
                return;
            if (auto *write = std::get_if<WriteRequest>(&queue->tasks.front())) {
                std::size_t bytes = 0;
                while (!queue->tasks.empty() && group.size() < maxGroupRequests
                       && bytes < maxGroupBytes) {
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
            queue->handler(group);
            group.clear();
        } else if (task) {
            task();
        }
    }
}

} // namespace vessa
