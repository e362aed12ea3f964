#pragma once

#include "milestones_statistics/milestones_list_item.h"
#include "ui/centre_popup.h"
#include "ui/row_list.h"

#include <vector>

namespace velmora {

// Every milestone of one disaster, or of all together, with the description of the one that is selected.
class milestones_list_controller : public centre_popup {
public:
    static constexpr std::string_view layout = "milestones_statistics/milestones_list_controller";
    static constexpr int all_disasters = -1;
    using centre_popup::centre_popup;

    // Opens the list of the achievements window, and returns at once.
    static void show_shared(int disaster_index, int num_reached);

    routine show_and_wait(int disaster_index, int num_reached);

private:
    void fill_row(engine::object const& row, int row_index, int num_reached);
    void select(int index);

    engine::text m_title = child("m_title");
    engine::image m_picture = child("m_picture");
    engine::text m_unlocked = child("m_unlocked");
    engine::text m_message = child("m_message");
    engine::ref<row_list> m_groups = child<row_list>("m_groups");

    std::vector<milestones_list_item::milestone> m_milestones;
    std::vector<engine::ref<milestones_list_item>> m_items;
    int m_selected_index = 0;
};

} // namespace velmora
