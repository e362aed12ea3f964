#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// Asks a question that only its two buttons answer.
class yes_no_dialog : public centre_popup {
public:
    enum class result_type { none, yes, no };

    static constexpr auto layout = "ui/yes_no_dialog";
    using centre_popup::centre_popup;

    // Calls back before the hide animation. A question that another one replaces is answered with no.
    routine show_and_wait(std::string message, std::function<void(result_type)> on_result);
    // True for yes, once the dialog has gone.
    task<bool> ask(std::string message);

private:
    engine::button m_yes_button = child("m_yes_button");
    engine::button m_no_button = child("m_no_button");
    engine::text m_message = child("m_message");
};

} // namespace velmora
