#pragma once

#include "account/credentials_form.h"

namespace velmora {

// The e-mail sign-in form, from which the other e-mail screens are reached.
class enter_account_controller : public credentials_form {
public:
    static constexpr auto layout = "account/enter_account_controller";
    using credentials_form::credentials_form;

    routine show_and_wait();

private:
    routine sign_in();

    engine::button m_sign_in_button = child("m_sign_in_button");
    engine::button m_sign_up_button = child("m_sign_up_button");
    engine::button m_forgot_password_button = child("m_forgot_password_button");
};

} // namespace velmora
