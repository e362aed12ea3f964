#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// Explains something with the texts of its layout, and may lead on to the screens where it is earned or spent.
class info_popup : public centre_popup {
public:
    using centre_popup::centre_popup;

    routine show_and_wait();

protected:
    // The button opens another screen, which appears while this popup leaves.
    void bind_link(engine::button const& button, action open_screen);

    static void open_crystal_upgrades();

private:
    virtual void bind_links() {}
};

} // namespace velmora
