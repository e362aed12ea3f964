#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace velmora {

// The trackers behind the badges. Each turns a state of the game into a number and keeps a mark: the number as it was
// when the player last looked.
class changes_notifier {
public:
    using ValueFunc = std::function<int()>;
    using ComparatorFunc = std::function<bool(int mark, int value)>;
    using RenewFunc = std::function<bool(int mark, int value)>;

    // By default a tracker is changed while its value is above the mark, and the mark follows a falling value.
    void register_tracker(const std::string& name, ValueFunc value, ComparatorFunc comparator = std::less<int>(),
        RenewFunc renew = std::greater<int>());

    void visited(std::string_view name);
    bool is_changed(std::string_view name) const;
    void tick();

private:
    struct tracker {
        ValueFunc value;
        ComparatorFunc is_changed;
        RenewFunc needs_renewal;
        int mark = 0;
    };

    std::map<std::string, tracker, std::less<>> m_trackers;
};

} // namespace velmora
