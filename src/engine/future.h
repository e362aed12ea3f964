#pragma once

#include "engine/routine.h"
#include "engine/signal.h"

#include <variant>

namespace engine {

// Runs the action in the completions phase of a later frame, never inside the call. The delay is unscaled time.
void post(std::function<void()> action, double delay_seconds = 0);

// While one is held, a frame goes on running the completions that fall due within it, and resuming the routines that
// they free, until nothing more moves. A chain of answers that come at once then takes one frame, not one each: the
// start-up holds one, so that local services that answer at once cost the launch no frames.
scope_guard answer_within_frame();

// A result that arrives later. Copies share it. It can be awaited, polled or given callbacks.
template <typename T = std::monostate>
class future {
public:
    bool ready() const { return m_state->value.has_value(); }
    T const& value() const { return m_state->value.value(); }

    // Only the first completion counts.
    void complete(T value = {}) const
    {
        auto const state = m_state;
        if (state->value)
            return;
        state->value = std::move(value);
        for (auto const& callback : std::exchange(state->callbacks, {}))
            contain_faults([&] { callback(*state->value); });
    }

    void complete_later(T value = {}, double delay_seconds = 0) const
    {
        post([self = *this, value = std::move(value)] { self.complete(value); }, delay_seconds);
    }

    // Calls back on completion, or at once when that has been. Use `owner::guard` if the caller may die first.
    void then(std::function<void(T const&)> callback) const
    {
        if (ready())
            callback(value());
        else
            m_state->callbacks.push_back(std::move(callback));
    }

    auto operator co_await() const
    {
        struct awaiter : wait_object {
            explicit awaiter(future awaited)
                : result(std::move(awaited))
            {
            }
            bool keep_waiting() override { return !result.ready(); }
            T await_resume() { return result.value(); }
            future result;
        };
        return awaiter(*this);
    }

private:
    struct state {
        std::optional<T> value;
        std::vector<std::function<void(T const&)>> callbacks;
    };
    std::shared_ptr<state> m_state = std::make_shared<state>();
};

} // namespace engine
