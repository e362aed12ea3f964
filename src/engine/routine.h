#pragma once

#include "engine/lifetime.h"

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

class wait_object;

namespace detail {

struct chain;

// One coroutine in a chain of nested routines.
struct frame {
    frame() = default;
    template <std::derived_from<owner> Owner, typename... Arguments>
    frame(Owner const& first, Arguments const&...)
        : life(first.lifetime())
    {
        ++life->coroutine_frames;
    }
    ~frame()
    {
        if (life)
            --life->coroutine_frames;
    }

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> handle;
    frame* parent = nullptr;
    std::shared_ptr<lifetime> life;
    std::exception_ptr error;
};

template <typename T>
struct frame_with_result : frame {
    using frame::frame;
    void return_value(T value) { result = std::move(value); }
    T take_result() { return std::move(*result); }
    std::optional<T> result;
};

template <>
struct frame_with_result<void> : frame {
    using frame::frame;
    void return_void() {}
    void take_result() {}
};

void enter(frame& child);
void suspend_on(wait_object&);

} // namespace detail

// A procedure that waits across frames and may give a result. It runs when it is awaited or started, at once up to
// its first wait. As a member of an `owner` it is never resumed after that object has died: the whole chain ends.
template <typename T>
class [[nodiscard]] task {
public:
    struct promise_type : detail::frame_with_result<T> {
        using detail::frame_with_result<T>::frame_with_result;
        task get_return_object()
        {
            this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return task(this);
        }
    };

    task(task&& other) noexcept
        : m_promise(std::exchange(other.m_promise, nullptr))
    {
    }
    ~task()
    {
        if (m_promise)
            m_promise->handle.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) { detail::enter(*m_promise); }
    T await_resume()
    {
        if (m_promise->error)
            std::rethrow_exception(m_promise->error);
        return m_promise->take_result();
    }

    detail::frame& frame() { return *m_promise; }

private:
    explicit task(promise_type* promise)
        : m_promise(promise)
    {
    }

    promise_type* m_promise;
};

using routine = task<void>;

// Something a routine can await. It is asked at once, so a wait that is already over costs no frame, and then once
// a frame.
class wait_object {
public:
    virtual ~wait_object() = default;
    virtual bool keep_waiting() = 0;
    // True when what is waited for can no longer happen, which ends the routine.
    virtual bool is_abandoned() const { return false; }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) { detail::suspend_on(*this); }
    void await_resume() {}
};

// Waits for scaled game time, and for one frame at least.
class [[nodiscard]] wait_seconds : public wait_object {
public:
    explicit wait_seconds(double seconds);
    bool keep_waiting() override;

private:
    std::uint64_t m_first_frame;
    double m_end;
};

inline wait_seconds next_frame()
{
    return wait_seconds(0);
}

class [[nodiscard]] wait_while : public wait_object {
public:
    explicit wait_while(std::function<bool()> condition)
        : m_condition(std::move(condition))
    {
    }
    bool keep_waiting() override { return m_condition(); }

private:
    std::function<bool()> m_condition;
};

inline wait_while wait_until(std::function<bool()> condition)
{
    return wait_while([condition = std::move(condition)] { return !condition(); });
}

// Refers to a started routine without owning it. Awaiting it waits for that routine's end.
class routine_handle {
public:
    routine_handle() = default;
    explicit routine_handle(std::weak_ptr<detail::chain> chain)
        : m_chain(std::move(chain))
    {
    }

    bool is_running() const;
    // Ends the routine and those nested in it. From inside the routine, the running step still finishes.
    void stop() const;

    wait_while operator co_await() const
    {
        return wait_while([handle = *this] { return handle.is_running(); });
    }

private:
    std::weak_ptr<detail::chain> m_chain;
};

// Runs the routine up to its first wait and carries it on from frame to frame, across scene loads.
routine_handle start(routine);

} // namespace engine
