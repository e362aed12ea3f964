/*
 * Splits the item's tracker names once at the start, then shows the badge while any of them has
 * changed, asking again about ten times a second.
 */
#include "model/changes_notifier_helper.h"

#include "engine/clock.h"
#include "model/live.h"
#include "model/logic.h"

#include <algorithm>
#include <sstream>

namespace velmora {

namespace {

constexpr double check_pause = 0.1;

} // namespace

void changes_notifier_helper::on_start()
{
    std::istringstream names(root().get_string("changesName"));
    // Spaces around a comma stay part of the name. An empty property gives no names, and so no
    // badge.
    for (std::string name; std::getline(names, name, ',');)
        m_names.push_back(name);
    m_controlled_object.set_active(has_news());
}

void changes_notifier_helper::on_frame()
{
    m_timer += engine::time::delta();
    if (m_timer <= check_pause)
        return;
    m_timer = 0;
    m_controlled_object.set_active(has_news());
}

bool changes_notifier_helper::has_news() const
{
    const logic* model = app_hooks::is_installed() ? app_hooks::get().running_logic() : nullptr;
    // Checked first, because the trackers belong to the running model.
    if (!model || live::common().tutorial)
        return false;
    return std::ranges::any_of(m_names, [&](const auto& name) { return model->m_changes_notifier.is_changed(name); });
}

} // namespace velmora
