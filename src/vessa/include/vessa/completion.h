#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace vessa {

// Runs a completion callback. The engine's default runs it on the thread that completes the
// work (a box's disk worker); an application with an event loop installs one that posts the
// callback to that loop (VessaImpl::setCallbackExecutor).
using CallbackExecutor = std::function<void(std::function<void()>)>;

template<typename T> class Promise;

namespace detail {
template<typename T> struct CompletionState
{
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::mutex mutex;
    std::condition_variable readyCondition;
    bool done = false;
    std::exception_ptr error;
    std::optional<Stored> value;
    std::vector<std::function<void()>> callbacks;
    std::shared_ptr<const CallbackExecutor> executor;
};
} // namespace detail

// The outcome of asynchronous box work (put, putAll, compact, close, openBox).
// Copies share one state. wait()/get() block the calling thread; then() does not.
// Never wait on a box's completion from inside one of its callbacks run by the default
// executor: that thread is the box's disk worker.
template<typename T = void> class Completion
{
public:
    using State = detail::CompletionState<T>;

    Completion() = default; // not valid: no work behind it

    bool isValid() const noexcept { return m_state != nullptr; }

    bool isReady() const
    {
        std::lock_guard lock(m_state->mutex);
        return m_state->done;
    }

    void wait() const
    {
        std::unique_lock lock(m_state->mutex);
        m_state->readyCondition.wait(lock, [this] { return m_state->done; });
    }

    template<class Rep, class Period> bool waitFor(std::chrono::duration<Rep, Period> timeout) const
    {
        std::unique_lock lock(m_state->mutex);
        return m_state->readyCondition.wait_for(lock, timeout, [this] { return m_state->done; });
    }

    // Waits, then rethrows the failure (a VessaError) or returns the result.
    decltype(auto) get() const
    {
        wait();
        if (m_state->error)
            std::rethrow_exception(m_state->error);
        if constexpr (!std::is_void_v<T>)
            return static_cast<const T &>(*m_state->value);
    }

    // Waits; the failure, or null on success.
    std::exception_ptr error() const
    {
        wait();
        return m_state->error;
    }

    // Runs callback(*this) once the work has finished (at once if it already has), through the
    // executor of the engine that made the completion.
    const Completion &then(std::function<void(const Completion &)> callback) const
    {
        Completion self = *this;
        std::function<void()> task = [self, callback = std::move(callback)] {
            callback(self);
        };
        std::unique_lock lock(m_state->mutex);
        if (!m_state->done) {
            m_state->callbacks.push_back(std::move(task));
            return *this;
        }
        lock.unlock();
        dispatch(m_state, std::move(task));
        return *this;
    }

    static Completion failed(std::exception_ptr error)
    {
        Promise<T> promise;
        promise.reject(std::move(error));
        return promise.completion();
    }

private:
    friend class Promise<T>;
    explicit Completion(std::shared_ptr<State> state)
        : m_state(std::move(state))
    { }

    static void dispatch(const std::shared_ptr<State> &state, std::function<void()> task)
    {
        if (state->executor && *state->executor)
            (*state->executor)(std::move(task));
        else
            task();
    }

    std::shared_ptr<State> m_state;
};

// The producing side of a Completion.
template<typename T = void> class Promise
{
public:
    explicit Promise(std::shared_ptr<const CallbackExecutor> executor = nullptr)
        : m_state(std::make_shared<detail::CompletionState<T>>())
    {
        m_state->executor = std::move(executor);
    }

    Completion<T> completion() const { return Completion<T>(m_state); }

    template<typename... Args> void resolve(Args &&...args)
    {
        finish(nullptr, std::forward<Args>(args)...);
    }
    void reject(std::exception_ptr error) { finish(std::move(error)); }

private:
    template<typename... Args> void finish(std::exception_ptr error, Args &&...args)
    {
        std::vector<std::function<void()>> callbacks;
        {
            std::lock_guard lock(m_state->mutex);
            if (m_state->done)
                return;
            m_state->error = std::move(error);
            if (!m_state->error)
                m_state->value.emplace(std::forward<Args>(args)...);
            m_state->done = true;
            callbacks.swap(m_state->callbacks);
        }
        m_state->readyCondition.notify_all();
        for (auto &callback : callbacks)
            Completion<T>::dispatch(m_state, std::move(callback));
    }

    std::shared_ptr<detail::CompletionState<T>> m_state;
};

} // namespace vessa
