/*
 * Runs the life cycle of components: creation, enabling, start, frame callbacks, disabling and
 * destruction. A process-wide list owns them, while each host node keeps plain pointers for
 * lookup. A change of visibility only raises a flag, and refresh then brings each living component
 * in line with its object. Destroying one runs its last callbacks at once but leaves its memory to
 * free_dead, so a walk over the list never meets a freed component.
 */
#include "engine/component.h"

#include "engine/detail/frame_loop.h"
#include "engine/detail/node.h"

namespace engine {

// Owns every component and calls them, phase by phase. It grows at any time but shrinks only between phases.
class detail::component_list {
public:
    void adopt(std::unique_ptr<component> made)
    {
        auto& added = *m_components.emplace_back(std::move(made));
        m_is_sorted = false;
        if (auto* host = added.m_root.node()) {
            // Only the first component of a host connects, as one raised flag makes refresh look
            // at every living component.
            if (host->components.empty())
                follow_visibility(host->item);
            host->components.push_back(&added);
            follow_activity(added);
        } else {
            // The object is already gone. The component was never created, so it gets no callbacks
            // and just waits for free_dead.
            destroy(added);
        }
    }

    // Only after a host has been shown or hidden: the engine, a layout's own binding or a parent may have done it.
    void refresh()
    {
        // Lowered before the walk, so that a callback which shows or hides something raises it
        // again for the next refresh.
        if (!std::exchange(m_visibility_changed, false))
            return;
        for_each_living([this](component& each) { follow_activity(each); });
    }

    void start()
    {
        if (!std::exchange(m_has_unstarted, false))
            return;
        for_each_enabled([](component& each) {
            // Marked before the call, so on_start is not repeated even if it fails. One disabled
            // before this phase is skipped, and raises m_has_unstarted again when it is next
            // enabled.
            if (!std::exchange(each.m_started, true))
                each.on_start();
        });
    }

    void frame() { call_started(&component::on_frame); }
    void late_frame() { call_started(&component::on_late_frame); }

    void focus(bool has_focus)
    {
        for_each_enabled([=](component& each) { each.on_focus(has_focus); });
        // A second walk, so every on_focus comes before the first on_pause.
        for_each_enabled([=](component& each) { each.on_pause(!has_focus); });
    }

    void destroy(component& dying)
    {
        // Cleared first, so a nested call does not run on_disable again. The component still
        // counts as alive during both callbacks and its routines are stopped after them.
        if (std::exchange(dying.m_enabled, false))
            contain_faults([&] { dying.on_disable(); });
        if (dying.m_created)
            contain_faults([&] { dying.on_destroy(); });
        dying.lifetime()->alive = false;
        dying.stop_routines();
        m_has_dead = true;
    }

    void free_dead()
    {
        if (!std::exchange(m_has_dead, false))
            return;
        // Comes before the frames are counted below, since a component with frames left has to be
        // kept for a later call.
        end_orphaned_routines();
        // One that a routine's frame still refers to is kept, so that the frame's scope guards can still touch it.
        std::vector<std::unique_ptr<component>> unused;
        for (auto& each : m_components) {
            auto const& life = *each->lifetime();
            if (!life.alive && life.coroutine_frames == 0)
                unused.push_back(std::move(each));
            else if (!life.alive)
                m_has_dead = true;
        }
        std::erase(m_components, nullptr);
    }

    void sort()
    {
        if (std::exchange(m_is_sorted, true))
            return;
        // By insertion: it is stable, and all but the newest are in order already.
        auto const order = [](auto const& each) { return each->order(); };
        // Moves the next component behind the last one whose order is not greater: a new 0 after
        // 0, 5, 5 gives 0, 0, 5, 5. Orders are read only here, after an adoption, so an order()
        // that changes later has no effect until then.
        for (auto next = m_components.begin(); next != m_components.end(); ++next)
            std::rotate(std::ranges::upper_bound(m_components.begin(), next, order(*next), {}, order), next, next + 1);
    }

private:
    template <typename Action>
    void for_each_living(Action action)
    {
        // By index and with the size read anew, because an action may adopt components and make
        // the vector reallocate. Those join the end and are visited in the same walk.
        for (std::size_t i = 0; i < m_components.size(); ++i) {
            if (auto& each = *m_components[i]; each.lifetime()->alive)
                action(each);
        }
    }

    template <typename Action>
    void for_each_enabled(Action action)
    {
        for_each_living([&](component& each) {
            if (each.m_enabled)
                contain_faults([&] { action(each); });
        });
    }

    void call_started(void (component::*callback)())
    {
        for_each_enabled([=](component& each) {
            // One enabled after this frame's start phase waits for the next one, which keeps
            // on_start ahead of its frame callbacks.
            if (each.m_started)
                (each.*callback)();
        });
    }

    void follow_activity(component& target)
    {
        if (target.m_root.active_in_hierarchy() == target.m_enabled || target.m_root.node()->is_dying)
            return;
        if (!target.m_created) {
            target.m_created = true;
            m_being_created.push_back(&target);
            contain_faults([&] { target.on_create(); });
            m_being_created.pop_back();
            // on_create may have hidden the object again, so its activity is looked at afresh
            // before on_enable.
            return follow_activity(target);
        }
        if (std::ranges::count(m_being_created, &target) > 0) {
            // Followed once its creation is over.
            m_visibility_changed = true;
            return;
        }
        // Flipped before the callback, so a nested refresh finds the state already in line. When
        // disabling, the routines end before on_disable runs.
        target.m_enabled = !target.m_enabled;
        m_has_unstarted = m_has_unstarted || (target.m_enabled && !target.m_started);
        if (!target.m_enabled)
            target.stop_routines();
        contain_faults([&] { target.m_enabled ? target.on_enable() : target.on_disable(); });
    }

    // Qt tells an item of every change of its combined visibility, whatever caused it.
    void follow_visibility(QQuickItem* host)
    {
        if (host)
            QObject::connect(host, &QQuickItem::visibleChanged, &m_context, [this] { m_visibility_changed = true; });
    }

    std::vector<std::unique_ptr<component>> m_components;
    // A stack, since an on_create may attach further components whose own on_create runs inside
    // it.
    std::vector<component*> m_being_created;
    bool m_is_sorted = true;
    bool m_has_dead = false;
    bool m_visibility_changed = false;
    bool m_has_unstarted = false;
    // Ends the connections to the hosts along with the list.
    QObject m_context;
};

namespace {

detail::component_list& components()
{
    return process_wide<detail::component_list>();
}

detail::component_list& sorted_components()
{
    components().sort();
    return components();
}

} // namespace

component::component(object root)
    : m_root(std::move(root))
{
}

component::~component()
{
    stop_routines();
}

routine_handle component::start_routine(routine body)
{
    bool const was_active = m_root.active_in_hierarchy();
    auto const handle = start(std::move(body));
    // Its first step ran before it was listed, and may itself have put the object away.
    if (!m_root || (was_active && !m_root.active_in_hierarchy()))
        handle.stop();
    // Drops finished handles, so that the list does not grow with every routine ever started.
    std::erase_if(m_routines, [](routine_handle const& each) { return !each.is_running(); });
    m_routines.push_back(handle);
    return handle;
}

void component::stop_routines()
{
    // The list is emptied first, so a routine that starts or stops others while it ends does not
    // disturb this loop.
    for (auto const& each : std::exchange(m_routines, {}))
        each.stop();
}

std::vector<component*> const& detail::components_of(object const& target)
{
    static std::vector<component*> const none;
    return target ? target.node()->components : none;
}

void detail::destroy_components(node& host)
{
    // The host's list is emptied before the callbacks, so find_component called on this host from
    // an on_destroy finds nothing.
    for (auto* each : std::exchange(host.components, {}))
        components().destroy(*each);
}

void detail::adopt(std::unique_ptr<component> made)
{
    components().adopt(std::move(made));
}
void detail::refresh_components()
{
    components().refresh();
}
void detail::start_components()
{
    sorted_components().start();
}
void detail::run_frame_callbacks()
{
    sorted_components().frame();
}
void detail::run_late_frame_callbacks()
{
    sorted_components().late_frame();
}
void detail::announce_focus(bool has_focus)
{
    components().focus(has_focus);
}
void detail::free_dead_components()
{
    components().free_dead();
}

} // namespace engine
