#pragma once

#include "screens/meta/info_popup.h"
#include "ui/window_of_kind.h"

#include <string_view>

namespace velmora {

// What sets the explanation of one kind of crystal apart: its layout, and the button that leads to the window where
// such crystals are made.
struct crystal_info_kind {
    std::string_view layout;
    std::string_view source_button;
    void (*open_source)();
};

// Explains a kind of crystal, and leads on to where it is made and to the upgrades that it buys.
class crystal_info_popup : public info_popup {
protected:
    crystal_info_popup(engine::object root, crystal_info_kind const& kind);

private:
    void bind_links() override;

    crystal_info_kind const& m_kind;
    engine::button m_source_button;
    engine::button m_use_button = child("m_use_button");
};

// The kinds of crystal that have an explanation. Each has a window of its own, named like its layout.
namespace crystal_infos {
void open_energy_concentrator();
void open_universes();

inline constexpr crystal_info_kind power{
    "screens/meta/power_crystal_info_controller", "m_open_gec_button", open_energy_concentrator};
inline constexpr crystal_info_kind reality{
    "screens/meta/reality_crystal_info_controller", "m_create_crystals_button", open_universes};
} // namespace crystal_infos

} // namespace velmora
