#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// A popup that needs nothing from its caller: it binds its own buttons and closes itself.
class popup_controller : public centre_popup {
public:
    using centre_popup::centre_popup;

    virtual routine show(action on_shown = {});

    // Whether the close button and the backdrop close it.
    bool m_self_exit = true;

protected:
    virtual void subscribe() {}
};

} // namespace velmora
