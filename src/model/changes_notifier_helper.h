#pragma once

#include "engine/component.h"

#include <string>
#include <vector>

namespace velmora {

// Shows a badge while any of its trackers has news. It sits on an item that stays active and has a `changesName`
// property, which lists the trackers with commas between them.
class changes_notifier_helper : public engine::component {
public:
    using component::component;

private:
    void on_start() override;
    void on_frame() override;
    bool has_news() const;

    engine::object m_controlled_object = child("m_controlled_object");
    std::vector<std::string> m_names;
    double m_timer = 0;
};

} // namespace velmora
