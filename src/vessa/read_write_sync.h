#pragma once

#include "vessa/completion.h"
#include "vessa/frame.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <variant>
#include <vector>

namespace vessa {

// The encoded frames of one batch; a small batch (one setting) needs no allocation.
class FrameBytes
{
public:
    static constexpr std::size_t kInlineCapacity = 64;

    FrameBytes() = default;
    explicit FrameBytes(std::span<const std::uint8_t> bytes)
        : m_size(bytes.size())
    {
        if (m_size <= kInlineCapacity)
            std::copy(bytes.begin(), bytes.end(), m_inline.begin());
        else
            m_heap.assign(bytes.begin(), bytes.end());
    }
    const std::uint8_t *data() const noexcept
    {
        return m_size <= kInlineCapacity ? m_inline.data() : m_heap.data();
    }
    std::size_t size() const noexcept { return m_size; }

private:
    std::array<std::uint8_t, kInlineCapacity> m_inline {};
    std::vector<std::uint8_t> m_heap;
    std::size_t m_size = 0;
};

// One batch of encoded frames waiting for the disk.
struct WriteRequest
{
    FrameBytes bytes;
    std::shared_ptr<Frame> frame; // a batch of one
    std::vector<std::shared_ptr<Frame>> frames; // a larger batch
    Promise<> promise;

    std::span<const std::shared_ptr<Frame>> batch() const
    {
        if (frame)
            return {&frame, 1};
        return frames;
    }
};

// Orders the disk work of one box on a worker thread of its own. Writes run in call order;
// an exclusive task (open, compaction, close) runs after everything queued before it and before
// anything queued after it. Consecutive queued writes are handed over together so that they can
// go to the file in one call.
class ReadWriteSync
{
public:
    using WriteHandler = std::function<void(std::vector<WriteRequest> &)>;

    static constexpr std::size_t kMaxGroupBytes = 1 << 20;
    static constexpr std::size_t kMaxGroupRequests = 4096;
    // How long an idle worker keeps looking for more work before it sleeps: a stream of puts
    // then costs no wake-up per put.
    static constexpr std::chrono::microseconds kIdleSpin {50};

    explicit ReadWriteSync(WriteHandler handler);
    // Runs what is queued, then stops the worker.
    ~ReadWriteSync();
    ReadWriteSync(const ReadWriteSync &) = delete;
    ReadWriteSync &operator=(const ReadWriteSync &) = delete;

    void syncWrite(WriteRequest request);
    void syncReadWrite(std::function<void()> task);
    bool isWorkerThread() const noexcept;
    // Tasks waiting to run.
    std::size_t queued() const noexcept { return m_queue->queued.load(std::memory_order_acquire); }
    // Runs what is queued, then stops and joins the worker (detaches when called on it).
    void stop();

private:
    using Task = std::variant<WriteRequest, std::function<void()>>;
    struct Queue
    {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<Task> tasks;
        std::atomic<std::size_t> queued {0}; // tasks.size(), readable without the mutex
        bool stopping = false;
        WriteHandler handler;
    };
    static void run(std::shared_ptr<Queue> queue);
    void push(Task task);

    std::shared_ptr<Queue> m_queue;
    std::thread m_thread;
};

} // namespace vessa
