/*
 * Compares each tracker's current number with its mark. By default, mark 3 and value 5 is news
 * until visited() raises the mark to 5, and tick() lowers the mark after a fall.
 */
#include "model/changes_notifier.h"

#include "engine/log.h"

#include <utility>

namespace velmora {

void changes_notifier::register_tracker(
    const std::string& name, ValueFunc value, ComparatorFunc comparator, RenewFunc renew)
{
    // Registering a name again replaces its tracker and returns the mark to 0.
    m_trackers[name] = {std::move(value), std::move(comparator), std::move(renew)};
}

void changes_notifier::visited(std::string_view name)
{
    if (const auto found = m_trackers.find(name); found != m_trackers.end())
        found->second.mark = found->second.value();
}

bool changes_notifier::is_changed(std::string_view name) const
{
    const auto found = m_trackers.find(name);
    return found != m_trackers.end() && found->second.is_changed(found->second.mark, found->second.value());
}

void changes_notifier::tick()
{
    // A faulty badge must not cost the player the frame's production.
    engine::contain_faults([this] {
        // A tracker that throws ends the loop, so those after it in name order are not renewed
        // this frame.
        for (auto& [name, tracker] : m_trackers) {
            const int value = tracker.value();
            if (tracker.needs_renewal(tracker.mark, value))
                tracker.mark = value;
        }
    });
}

} // namespace velmora
