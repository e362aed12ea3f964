#pragma once

#include "engine/object.h"
#include "engine/routine.h"

#include <string_view>
#include <vector>

namespace engine {

class component;

namespace detail {
class component_list;
void adopt(std::unique_ptr<component>);
std::vector<component*> const& components_of(object const&);
void register_component(std::string name, std::function<void(object const&)> attach);
} // namespace detail

// The T on that object, or an absent reference.
template <typename T>
ref<T> find_component(object const& target)
{
    for (component* candidate : detail::components_of(target)) {
        if (auto* match = dynamic_cast<T*>(candidate))
            return match;
    }
    return {};
}

// The T on that object, made if there is none yet.
template <typename T, typename... Arguments>
ref<T> attach(object const& target, Arguments&&... arguments)
{
    if (auto existing = find_component<T>(target))
        return existing;
    auto made = std::make_unique<T>(target, std::forward<Arguments>(arguments)...);
    ref<T> const result = made.get();
    detail::adopt(std::move(made));
    return result;
}

// Makes the layout `T::layout` the last child of `parent`, with a T on its root.
template <typename T, typename... Arguments>
ref<T> instantiate(object const& parent, Arguments&&... arguments)
{
    return attach<T>(instantiate(T::layout, parent), std::forward<Arguments>(arguments)...);
}

// Lets layouts place a T themselves, with `property string component: "<name>"` on an item.
template <typename T>
void register_component(std::string name)
{
    detail::register_component(std::move(name), [](object const& target) { attach<T>(target); });
}

// Behaviour attached to a scene object, which owns it. Its constructor binds the layout's names; its callbacks run
// only while the object is active in the hierarchy.
class component : public owner {
public:
    explicit component(object root);
    virtual ~component();

    object const& root() const { return m_root; }
    void set_active(bool value) const { m_root.set_active(value); }
    bool is_active() const { return m_root.active_self(); }
    void bring_to_front() const { m_root.bring_to_front(); }
    void destroy() const { m_root.destroy(); }

    // Starts a routine that ends when this object is deactivated or destroyed.
    routine_handle start_routine(routine);
    void stop_routines();

protected:
    object child(std::string_view path) const { return m_root.child(path); }

    // The T on a named child.
    template <typename T>
    ref<T> child(std::string_view path) const
    {
        return attach<T>(child(path));
    }

    // At the first activation; for an active object that is inside `attach`.
    virtual void on_create() {}
    virtual void on_enable() {}
    virtual void on_disable() {}
    // Once, before its first `on_frame` or `on_late_frame`.
    virtual void on_start() {}
    virtual void on_frame() {}
    virtual void on_late_frame() {}
    virtual void on_focus(bool /*has_focus*/) {}
    virtual void on_pause(bool /*paused*/) {}
    // When the object is destroyed, while its items can still be read. The destructor runs at the end of the frame.
    virtual void on_destroy() {}
    // Within each phase of a frame, lower orders are called first.
    virtual int order() const { return 0; }

private:
    friend class detail::component_list;

    object m_root;
    std::vector<routine_handle> m_routines;
    bool m_created = false;
    bool m_enabled = false;
    bool m_started = false;
};

// A screen that belongs to a scene but is built only when it is first used, which keeps loading short.
template <typename T>
class lazy {
public:
    explicit lazy(object parent)
        : m_parent(std::move(parent))
    {
    }

    ref<T> const& get() const
    {
        if (!m_made)
            m_made = instantiate<T>(m_parent);
        return m_made;
    }
    T* operator->() const { return get().operator->(); }

    // These two never build it.
    T* if_made() const { return m_made.get(); }
    bool is_active() const { return m_made && m_made->is_active(); }

private:
    object m_parent;
    mutable ref<T> m_made;
};

} // namespace engine
