#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {

struct lifetime {
    bool alive = true;
    int coroutine_frames = 0;
};

[[noreturn]] void throw_absent(char const* type_name);

} // namespace detail

// The base of anything that may die while routines or callbacks still wait for it. Its member coroutines are never
// resumed after its death, and a `ref` to it reads as absent.
class owner {
public:
    owner() = default;
    owner(owner const&) = delete;
    owner& operator=(owner const&) = delete;
    ~owner();

    // Wraps a callback so that it does nothing once this object is gone.
    template <typename Callback>
    auto guard(Callback callback) const
    {
        return [life = m_lifetime, callback = std::move(callback)](auto&&... arguments) mutable {
            if (life->alive)
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    std::shared_ptr<detail::lifetime> const& lifetime() const { return m_lifetime; }

private:
    std::shared_ptr<detail::lifetime> m_lifetime = std::make_shared<detail::lifetime>();
};

// A checked pointer to an owner. Using an absent one throws, which ends only the routine or handler that did so.
template <typename T>
class ref {
public:
    ref() = default;
    ref(T* target)
        : m_target(target)
        , m_lifetime(target ? target->lifetime() : nullptr)
    {
    }

    T* get() const { return m_lifetime && m_lifetime->alive ? m_target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!get())
            detail::throw_absent(__PRETTY_FUNCTION__);
        return m_target;
    }
    bool operator==(ref const& other) const { return get() == other.get(); }

private:
    T* m_target = nullptr;
    std::shared_ptr<detail::lifetime> m_lifetime;
};

// Runs an action when its scope ends. In a routine that includes being stopped and losing its owner.
class [[nodiscard]] scope_guard {
public:
    explicit scope_guard(std::function<void()> action)
        : m_action(std::move(action))
    {
    }
    scope_guard(scope_guard const&) = delete;
    scope_guard& operator=(scope_guard const&) = delete;
    ~scope_guard() { m_action(); }

private:
    std::function<void()> m_action;
};

// Holds a flag up for the length of a scope.
inline scope_guard hold_flag(bool& flag)
{
    flag = true;
    return scope_guard([&flag] { flag = false; });
}

// Registers an action for the end of the current runtime. They run in reverse order, after the scenes are gone.
void on_shutdown(std::function<void()> action);

// The one T of this run of the game: made on first use and destroyed with the runtime, so that a test starts clean.
template <typename T>
T& process_wide()
{
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        on_shutdown([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

} // namespace engine
