#pragma once

#include <stdexcept>
#include <type_traits>

// The base of the interfaces through which a layer reaches the layers above it. An implementation calls install()
// and serves until it is destroyed or another takes its place.
template <typename Hooks>
class hook {
public:
    // With nothing installed, an interface that has defaults answers with them.
    static Hooks& get()
    {
        if (s_installed)
            return static_cast<Hooks&>(*s_installed);
        if constexpr (std::is_abstract_v<Hooks>) {
            throw std::logic_error("A hook without defaults is used before it is installed");
        } else {
            static Hooks defaults;
            return defaults;
        }
    }

    static bool is_installed() { return s_installed != nullptr; }
    void install() { s_installed = this; }

protected:
    virtual ~hook()
    {
        if (s_installed == this)
            s_installed = nullptr;
    }

private:
    // Only the interface named by Hooks derives from this hook, which keeps the cast in get() sound.
    hook() = default;
    hook(const hook&) = delete;
    hook& operator=(const hook&) = delete;
    friend Hooks;

    static inline hook* s_installed = nullptr;
};
