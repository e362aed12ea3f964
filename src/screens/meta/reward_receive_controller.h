#pragma once

#include "ui/centre_popup.h"

#include <list>
#include <memory>

namespace velmora {

// Tells the player what has just been received, one kind at a time. It credits nothing: the caller has done that.
class reward_receive_controller : public centre_popup {
public:
    struct collection {
        int mind_crystals = 0;
        int quick_time_warps = 0;
        int time_warps_1d = 0;
        int time_warps_7d = 0;
        int time_warps_14d = 0;
        int permanent_multipler = 0;
        int power_crystals = 0;
        int reality_crystals = 0;

        bool operator==(collection const&) const = default;
        bool has_any_reward() const { return *this != collection{}; }
    };

    static constexpr std::string_view layout = "screens/meta/reward_receive_controller";
    using centre_popup::centre_popup;

    // Ends when every kind has been dismissed, each taken out of the caller's collection as it is shown, so that the
    // collection is empty afterwards. A call made meanwhile waits for its turn.
    routine show_and_wait(std::shared_ptr<collection> in_collection, bool try_show_interstirial_after_close);
    // The same for a caller that keeps no collection.
    routine show_and_wait(collection in_collection, bool try_show_interstirial_after_close);

private:
    // Puts the first kind that is left on display and takes it out of the collection.
    void present_next(collection& rewards) const;
    void present(engine::object const& icon, std::string_view name) const;
    void present_warp(std::string_view name, std::string_view days) const;

    // What is still to be shown, in the order of the calls.
    std::list<std::shared_ptr<collection>> m_queue;

    engine::object m_crystals = child("m_crystals");
    engine::object m_warp = child("m_warp");
    engine::object m_multiplier = child("m_multiplier");
    engine::object m_power_crystals = child("m_power_crystals");
    engine::object m_reality_crystals = child("m_reality_crystals");
    engine::object m_time_warps_days = child("m_time_warps_days");
    engine::text m_name = child("m_name");
    engine::text m_time_warps_days_lable = child("m_time_warps_days_lable");
    engine::button m_ok = child("m_ok");
};

} // namespace velmora
