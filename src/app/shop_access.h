#pragma once

#include "common/hook.h"
#include "common/routine_runner.h"

#include <cstdint>
#include <functional>

namespace velmora {

// What the other windows of the top layer ask of the ads service and the crystal shop, which lie beside them. They
// reach both through this interface, which shop_bridge answers, so that none of them depends on the shop's headers.
class shop_access : public hook<shop_access> {
public:
    using result_action = std::function<void(bool rewarded)>;

    // Whether a watch button may be pressed. Cheap enough to ask every frame.
    virtual bool is_rewarded_ads_available() const = 0;
    // Returns at once. The action gets true after a watched ad, and also when no ad could be loaded in time.
    virtual void watch_rewarded(result_action on_watched) = 0;
    // The same, ending with the flow. The action is dropped if the caller ends first.
    virtual task<bool> watch_rewarded_and_wait(result_action on_watched) = 0;
    virtual void initialize_interstitial_ads_and_reset_cooldown(bool first_open) = 0;
    // What a window awaits once it has closed. It takes one frame unless an interstitial is due.
    virtual routine offer_interstitial() = 0;

    // Opens the crystal shop without waiting for it.
    virtual void open_crystal_shop() = 0;
    // True when the player agreed and the price was paid; with too few crystals it opens the shop.
    virtual task<bool> pay_mind_crystals(std::int64_t price) = 0;
};

} // namespace velmora
