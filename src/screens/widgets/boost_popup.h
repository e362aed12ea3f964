#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// The base of the popups that offer a boost: a description and a timer, rewritten every frame. Its layout is a
// BoostPopup.
class boost_popup : public centre_popup {
public:
    using centre_popup::centre_popup;

protected:
    static constexpr auto time_added_message = "Done! Time is added.";

    virtual void update() = 0;

    // Plays an ad, with `bindings` paused until its result. A reward is reported as `event` and then granted.
    void watch_ad(subscriptions& bindings, std::string event, action grant);

    engine::text m_timer = child("m_timer");
    engine::text m_desc = child("m_desc");

private:
    void on_frame() final { update(); }
};

} // namespace velmora
