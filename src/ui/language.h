#pragma once

#include "common/localization.h"
#include "ui/popup_controller.h"

namespace velmora {

// Lets the player choose the language of the texts.
class language : public popup_controller {
public:
    static constexpr auto layout = "ui/language";
    using popup_controller::popup_controller;

private:
    void subscribe() override;

    engine::button m_russian = child("m_russian");
    engine::button m_english = child("m_english");
};

} // namespace velmora
