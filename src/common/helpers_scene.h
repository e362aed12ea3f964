#pragma once

#include "engine/widgets.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace helpers {

// The rows that a screen has made and will want to remove together.
class game_object_list {
public:
    void add(const engine::object& item)
    {
        if (std::find(m_items.begin(), m_items.end(), item) == m_items.end())
            m_items.push_back(item);
    }

    void delete_objects_and_clear()
    {
        for (const engine::object& item : std::exchange(m_items, {}))
            item.destroy();
    }

private:
    std::vector<engine::object> m_items;
};

// In seconds, or -1 when the animator has no such clip.
inline float get_animation_clip_length(const engine::animator& animator, std::string_view name)
{
    return static_cast<float>(animator.clip_length(name));
}

// The engine lays the whole scene out in one pass, which takes in the groups under the root.
inline void refreshlayout_groups_immediate_and_recursive(const engine::object& root)
{
    if (root.active_in_hierarchy())
        engine::settle_layout();
}

} // namespace helpers
