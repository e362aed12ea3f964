#pragma once

#include "screens/main/offer_list.h"
#include "ui/sliding_window.h"

#include <string>
#include <vector>

namespace velmora {

class tab_button_controller;

// What the upgrades and managers windows share: a list of offers for each kind of energy, tabs whose badges stay
// cleared while they are on show, and a save on closing.
class offers_window : public sliding_window {
public:
    using offer = offer_list::offer;

    using sliding_window::sliding_window;

    routine hide() override;

protected:
    // The tabs are numbered in the order in which they are added.
    void add_tab(std::string_view button, std::string tracker, action on_selected = [] {});
    // Starts a showing on that tab, with both lists at their top.
    void begin_showing_tab(std::size_t tab);
    // Runs at the start of a showing and then every few frames.
    virtual void update();

    engine::ref<offer_list> const m_energy_list = child<offer_list>("m_energy_list");
    engine::ref<offer_list> const m_dark_energy_list = child<offer_list>("m_dark_energy_list");

private:
    struct tracked_tab {
        engine::ref<tab_button_controller> button;
        std::string tracker;
        action on_selected;
    };

    void on_frame() override;

    std::vector<tracked_tab> m_tabs;
    double timer = 0;
};

} // namespace velmora
