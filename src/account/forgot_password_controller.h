#pragma once

#include "account/credentials_form.h"

namespace velmora {

// The form that asks the backend for a password-reset mail.
class forgot_password_controller : public credentials_form {
public:
    static constexpr auto layout = "account/forgot_password_controller";
    using credentials_form::credentials_form;

    routine show_and_wait();

private:
    routine reset_password();

    engine::button m_reset_password_button = child("m_reset_password_button");
};

} // namespace velmora
