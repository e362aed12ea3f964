#pragma once

#include "model/balance_tables.h"
#include "screens/main/offers_window.h"

namespace velmora {

// The window that sells the villains of the universe who are not hired yet. Each hiring is saved at once.
class managers_controller : public offers_window {
public:
    static constexpr std::string_view layout = "screens/meta/managers_controller";

    explicit managers_controller(engine::object root);

    routine show();

    // The button that hires the first disaster's villain, for the tutorial to point at. It is absent when that
    // villain is not on offer.
    engine::button m_first_manager_button;

private:
    using villain = balance_tables::villain;
    enum class role { regular, mega_discount, small_discount, fast_activate };

    std::vector<offer> energy_offers();
    std::vector<offer> dark_energy_offers();
    offer make_offer(villain const& candidate, role job, std::string_view description_key);
    void find_first_manager_button();

    void on_buy_tapped(villain const& candidate, role job);
    void hire(villain const& candidate, role job);
    static bool pay_for(villain const& candidate, role job);
    static bool is_paid_in_dark_energy(role job) { return job == role::small_discount || job == role::fast_activate; }
};

} // namespace velmora
