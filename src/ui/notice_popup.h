#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// A popup whose layout says it all, and which only its OK button closes.
class notice_popup : public centre_popup {
public:
    using centre_popup::centre_popup;

    routine show_and_wait();

private:
    engine::button m_ok_button = child("m_ok_button");
};

} // namespace velmora
