#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// Deletes the cloud copy and then the account. The progress on this device stays.
class account_deletion_controller : public centre_popup {
public:
    static constexpr auto layout = "account/account_deletion_controller";
    using centre_popup::centre_popup;

    using result_callback = std::function<void(bool deleted)>;

    // Calls back only after an attempt.
    routine show_and_wait(result_callback on_result);

private:
    routine delete_account(result_callback on_result);

    engine::button m_delete_account_button = child("m_delete_account_button");
};

} // namespace velmora
