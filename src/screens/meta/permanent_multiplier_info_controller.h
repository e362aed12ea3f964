/*
 * An info popup with a single link, to the crystal shop, which the caller can leave out.
 */
#pragma once

#include "app/shop_access.h"
#include "screens/meta/info_popup.h"

namespace velmora {

// Explains the permanent multiplier.
class permanent_multiplier_info_controller : public info_popup {
public:
    static constexpr std::string_view layout = "screens/meta/permanent_multiplier_info_controller";
    using info_popup::info_popup;

    // Sets the button anew on every call, so no earlier choice lingers, and does it before the
    // base popup is awaited.
    routine show_and_wait(bool show_shop_button)
    {
        m_shop_button.set_active(show_shop_button);
        co_await info_popup::show_and_wait();
    }

private:
    void bind_links() override
    {
        bind_link(m_shop_button, [] { shop_access::get().open_crystal_shop(); });
    }

    engine::button m_shop_button = child("m_shop_button");
};

} // namespace velmora
