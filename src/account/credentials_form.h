#pragma once

#include "account/credentials_input_controller.h"
#include "ui/centre_popup.h"

namespace velmora {

// What the three e-mail forms share: the fields, their errors and the call to the backend.
class credentials_form : public centre_popup {
public:
    using centre_popup::centre_popup;

protected:
    using input_type = credentials_input_controller::input_type;

    // Begins a showing with empty fields and no errors.
    void begin_form();
    // Sends what was typed. When that is incomplete or refused, it shows why and gives false.
    task<bool> submit(input_type type);

private:
    engine::future<cloud_backend::credential_result> send(input_type type) const;

    engine::input_field m_email_input_field = child("m_email_input_field");
    // Hidden in the password-reset form.
    engine::input_field m_password_input_field = child("m_password_input_field");
    engine::ref<credentials_input_controller> m_credentials_input_controller
        = child<credentials_input_controller>("m_credentials_input_controller");
};

} // namespace velmora
