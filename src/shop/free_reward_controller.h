#pragma once

#include "ui/centre_popup.h"

#include <cstdint>

namespace velmora {

// Shows a free reward and grants it for an ad, or at once under the no-ads pass. The reward is either the one combined
// reward, which expires, or one of the day's three separate ones.
class free_reward_controller final : public centre_popup {
public:
    static constexpr std::string_view layout = "shop/free_reward_controller";
    static constexpr int combined_index = -1;
    using centre_popup::centre_popup;

    // Stops the model from drawing new rewards, so that the reward shown is the reward granted.
    static inline bool s_block_renew = false;

    static bool is_on_offer(int reward_index);
    // What is left of the combined reward's time.
    static std::string get_time_remain_string(int num);

    // Ends at once when that reward is not on offer; otherwise after the ad and the reward popup, if they follow.
    routine show_and_wait(int reward_index);

private:
    struct gift;

    void on_frame() override { update(); }
    void update();
    task<bool> ask(gift reward);
    routine collect(gift reward);

    engine::button m_watch_button = child("m_watch_button");
    engine::text m_watch_button_text = child("m_watch_button_text");
    engine::text m_name = child("m_name");
    engine::image m_reward_image = child("m_reward_image");
    engine::text m_time_remain = child("m_time_remain");
    bool m_closes_on_expiry = false;
};

} // namespace velmora
